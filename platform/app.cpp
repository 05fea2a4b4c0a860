/*
 * Application registration and update rate, plus a GLFW frame loop that opens a centred window,
 * sets up the OpenGL canvas and OpenAL device, calls Create once and then runs passes until the
 * window closes. GLFW callbacks count key presses and track the focus in shared flags that the
 * loop reads. While the window is unfocused the loop blocks on events and redraws; when the focus
 * returns, the schedule restarts. Each focused pass draws, sleeps until an update is due, polls
 * events and runs the due updates.
 */
#include "platform/app.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/frame_schedule.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/sound_device.h"

namespace {

Root<c_App> application;
int updateFrequency = 60;
bool focused = true;
// Set by OnFocus when the focus comes back; the loop clears it and restarts the schedule, so the
// time spent unfocused is not owed as a backlog of updates.
bool focusReturned = false;

// Only presses are counted, not repeats or releases.
void OnKey(GLFWwindow*, int key, int, int action, int) {
  if (action == GLFW_PRESS) CountKeyHit(KeyCodeFromGlfw(key));
}

void OnFocus(GLFWwindow*, int hasFocus) {
  // A report that does not change the focus is ignored, so the channels are never paused or
  // resumed twice in a row.
  if (focused == (hasFocus == GLFW_TRUE)) return;
  focused = hasFocus == GLFW_TRUE;
  if (focused) {
    ResumeAllChannels();
    focusReturned = true;
  } else {
    PauseAllChannels();
  }
}

// The window is created hidden, moved to the centre of the primary monitor and only then shown;
// null if GLFW cannot create it.
GLFWwindow* OpenWindow(const WindowSettings& settings) {
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
  glfwWindowHint(GLFW_DECORATED, GLFW_TRUE);
  glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
  glfwWindowHint(GLFW_SAMPLES, 4);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(settings.width, settings.height, settings.title, nullptr, nullptr);
  if (!window) return nullptr;
  // Without a video mode for the primary monitor, the window stays where GLFW placed it.
  if (const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor())) {
    int monitorX = 0;
    int monitorY = 0;
    glfwGetMonitorPos(glfwGetPrimaryMonitor(), &monitorX, &monitorY);
    glfwSetWindowPos(window, monitorX + (mode->width - settings.width) / 2,
                     monitorY + (mode->height - settings.height) / 2);
  }
  glfwShowWindow(window);
  glfwMakeContextCurrent(window);
  // An interval of 1 makes each buffer swap wait for the display's vertical retrace.
  glfwSwapInterval(1);
  glfwSetKeyCallback(window, OnKey);
  glfwSetWindowFocusCallback(window, OnFocus);
  return window;
}

// The draw state is reset before every Render, and the collector runs after it, before the frame
// is presented.
void DrawFrame(GLFWwindow* window) {
  ResetDrawState();
  application->Render();
  CollectUnreachable();
  glfwSwapBuffers(window);
}

// A time already past returns at once, without sleeping.
void SleepUntil(double time) {
  const double wait = time - glfwGetTime();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace

c_App::c_App() { RegisterApplication(this); }

void RegisterApplication(c_App* app) {
  if (application) {
    std::fprintf(stderr, "App has already been created\n");
    std::exit(1);
  }
  application = app;
}

c_App* RegisteredApplication() { return application; }

void SetUpdateFrequency(int updatesPerSecond) { updateFrequency = updatesPerSecond; }
int UpdateFrequency() { return updateFrequency; }

int RunFrameLoop(const WindowSettings& settings) {
  // With no application registered, there is nothing to run: returns 0 without initialising GLFW.
  if (!application) return 0;
  if (!glfwInit()) {
    std::printf("The window system could not be initialised\n");
    return 1;
  }
  GLFWwindow* window = OpenWindow(settings);
  if (!window) {
    std::printf("The window could not be opened\n");
    glfwTerminate();
    return 1;
  }
  UseOpenGlCanvas(settings.width, settings.height);
  UseOpenAlSoundDevice();
  // The starting focus is read from the window, because OnFocus only reports changes.
  focused = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;

  application->Create();
  CollectUnreachable();
  // The loop keeps its own copy of the rate, so a SetUpdateFrequency call made in Create or Update
  // is noticed at the next focused pass and the schedule is reset.
  int frequency = updateFrequency;
  FrameSchedule schedule(frequency, glfwGetTime());

  while (!glfwWindowShouldClose(window)) {
    // Unfocused: wait for an event, then draw a frame if the window is still unfocused and open;
    // no update runs.
    if (!focused) {
      glfwWaitEvents();
      if (!focused && !glfwWindowShouldClose(window)) DrawFrame(window);
      continue;
    }
    if (focusReturned || frequency != updateFrequency) {
      focusReturned = false;
      frequency = updateFrequency;
      schedule.SetFrequency(frequency, glfwGetTime());
    }
    DrawFrame(window);
    SleepUntil(schedule.NextUpdateTime());
    glfwPollEvents();
    // Events handled in the poll can take the focus or close the window; either way this pass runs
    // no updates.
    if (!focused || glfwWindowShouldClose(window)) continue;
    // One to four updates; key hits are cleared after each, so only the first update of a pass
    // sees the presses polled before it.
    for (int updates = schedule.TakeDueUpdates(glfwGetTime()); updates > 0; --updates) {
      application->Update();
      ClearKeyHits();
      CollectUnreachable();
    }
  }
  CloseSoundDevice();
  CloseCanvas();
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
