/*
 * Starts the registered application: opens the window, then the canvas on its GL context and the
 * sound device, runs the frame passes, and closes the devices before the window goes.
 */
#include "platform/backends/frame_loop.h"

#include <cstdio>
#include <memory>

#include "platform/app/frame_passes.h"
#include "platform/backends/gl_canvas.h"
#include "platform/backends/glfw_window.h"
#include "platform/backends/sound_device.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/open_canvas.h"
#include "platform/sound/sound_channels.h"

int RunFrameLoop(const WindowSettings& settings) {
  c_App* application = RegisteredApplication();
  if (!application) {
    std::fprintf(stderr, "No application is registered: there is nothing to run\n");
    return 1;
  }
  std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(settings);
  // Open has already printed the reason and ended GLFW.
  if (!window) return 1;
  // Must follow Open, which made the window's context current.
  UseOpenGlCanvas(settings.width, settings.height);
  UseOpenAlSoundDevice();
  application->Create();
  CollectUnreachable();
  RunPasses(*application, *window, {&ResetDrawState, &PauseAllChannels, &ResumeAllChannels});
  CloseSoundDevice();
  // The window is destroyed only at return, after this, so the canvas frees its textures while the
  // context still exists.
  CloseCanvas();
  return 0;
}
