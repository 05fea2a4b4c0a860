#include "platform/app/app.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backends/glfw_window.h"
#include "platform/backends/sound_device.h"
#include "platform/graphics/canvas.h"

namespace {

Root<c_App> application;
int updateFrequency = 60;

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

void SetUpdateFrequency(int updatesPerSecond) {
  if (updatesPerSecond > 0) updateFrequency = updatesPerSecond;
}
int UpdateFrequency() { return updateFrequency; }

int RunFrameLoop(const WindowSettings& settings) {
  if (!application) {
    std::fprintf(stderr, "No application is registered: there is nothing to run\n");
    return 1;
  }
  std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(settings);
  if (!window) return 1;
  UseOpenGlCanvas(settings.width, settings.height);
  UseOpenAlSoundDevice();
  application->Create();
  CollectUnreachable();
  RunPasses(*application, *window);
  CloseSoundDevice();
  CloseCanvas();
  return 0;
}
