#include "platform/backends/window_loss.h"

#ifndef _WIN32

#include <cstdio>
#include <cstdlib>

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>

namespace {

Display* display = nullptr;
Window watchedWindow = 0;
XErrorHandler otherErrors = nullptr;

[[noreturn]] void EndForLostWindow() {
  // A static destructor that reaches the dead display again must not exit twice.
  static bool ending = false;
  if (ending) std::_Exit(1);
  ending = true;
  std::fputs("The window is gone: the window system closed it\n", stderr);
  std::exit(1);
}

int OnConnectionLost(Display*) { EndForLostWindow(); }

int OnError(Display* errorDisplay, XErrorEvent* error) {
  const bool aboutWatchedWindow = errorDisplay == display && error->resourceid == watchedWindow;
  if (aboutWatchedWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) EndForLostWindow();
  return otherErrors(errorDisplay, error);
}

}  // namespace

void WatchForWindowLoss(GLFWwindow* window) {
  XSetIOErrorHandler(&OnConnectionLost);
  if (!window) return;
  display = glfwGetX11Display();
  watchedWindow = glfwGetX11Window(window);
  // GLFW puts Xlib's own handler back after its calls that expect errors, so
  // the handler is set anew for every window; it never hands over to itself.
  const XErrorHandler previous = XSetErrorHandler(&OnError);
  if (previous != &OnError) otherErrors = previous;
}

void StopWatchingForWindowLoss() {
  XSetIOErrorHandler(nullptr);
  if (!watchedWindow) return;
  XSetErrorHandler(otherErrors);
  display = nullptr;
  watchedWindow = 0;
}

void EndIfWindowLost() {
  if (!watchedWindow) return;
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  // A window that is gone makes this fail through OnError.
  XGetGeometry(display, watchedWindow, &root, &x, &y, &width, &height, &border, &depth);
}

#else

void WatchForWindowLoss(GLFWwindow*) {}
void StopWatchingForWindowLoss() {}
void EndIfWindowLost() {}

#endif
