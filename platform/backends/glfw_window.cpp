/*
 * Opens and owns the GLFW window whose OpenGL context the canvas draws on, and gives the frame
 * passes their clock, event pumping, presenting, close and focus checks. Window loss is watched
 * from before glfwInit; once the window exists, the watch is set again with it, and the destructor
 * stops it before destroying the window. Key presses reach the key-hit counter through a callback.
 */
#include "platform/backends/glfw_window.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/key_hits.h"
#include "platform/backends/glfw_keys.h"
#include "platform/backends/window_loss.h"

namespace {

void OnKey(GLFWwindow*, int key, int, int action, int) {
  // Only presses count; releases and repeats are dropped.
  if (action == GLFW_PRESS) CountKeyHit(KeyCodeFromGlfw(key));
}

void CenterOnPrimaryMonitor(GLFWwindow* window, const WindowSettings& settings) {
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  int monitorX = 0;
  int monitorY = 0;
  glfwGetMonitorPos(monitor, &monitorX, &monitorY);
  // A 640 x 480 window on a 1920 x 1080 monitor at 0,0 goes to 640, 300.
  glfwSetWindowPos(window, monitorX + (mode->width - settings.width) / 2,
                   monitorY + (mode->height - settings.height) / 2);
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowSettings& settings) {
  // With null, only the lost-connection handler is set, so glfwInit and window creation are
  // already covered.
  WatchForWindowLoss(nullptr);
  if (!glfwInit()) {
    StopWatchingForWindowLoss();
    std::printf("The window system could not be initialised\n");
    return nullptr;
  }
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
  glfwWindowHint(GLFW_DECORATED, GLFW_TRUE);
  glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
  glfwWindowHint(GLFW_SAMPLES, 4);
  // The window stays hidden until it has been centred, so it appears only at its final place.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(settings.width, settings.height, settings.title, nullptr, nullptr);
  if (!window) {
    StopWatchingForWindowLoss();
    std::printf("The window could not be opened\n");
    glfwTerminate();
    return nullptr;
  }
  WatchForWindowLoss(window);
  CenterOnPrimaryMonitor(window, settings);
  glfwShowWindow(window);
  glfwMakeContextCurrent(window);
  // An interval of 1 makes each swap wait for the display's refresh.
  glfwSwapInterval(1);
  glfwSetKeyCallback(window, OnKey);
  return std::unique_ptr<GlfwWindow>(new GlfwWindow(window));
}

GlfwWindow::~GlfwWindow() {
  StopWatchingForWindowLoss();
  glfwDestroyWindow(window_);
  glfwTerminate();
}

double GlfwWindow::Now() { return glfwGetTime(); }

void GlfwWindow::SleepUntil(double time) {
  const double wait = time - glfwGetTime();
  // A time already past returns at once.
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void GlfwWindow::PollEvents() { glfwPollEvents(); }
void GlfwWindow::WaitEvents() {
  // A lost window is found here, before glfwWaitEvents blocks.
  EndIfWindowLost();
  glfwWaitEvents();
}
void GlfwWindow::Present() { glfwSwapBuffers(window_); }
bool GlfwWindow::ShouldClose() { return glfwWindowShouldClose(window_); }
bool GlfwWindow::Focused() { return glfwGetWindowAttrib(window_, GLFW_FOCUSED) == GLFW_TRUE; }
