#pragma once
// The program's window: GLFW with an OpenGL 1.x context.

#include <memory>

#include "platform/app/frame_passes.h"

struct GLFWwindow;

struct WindowSettings {
  int width;
  int height;
  const char* title;
};

class GlfwWindow : public WindowHost {
 public:
  // Null when GLFW or the window cannot be made; the reason is printed.
  static std::unique_ptr<GlfwWindow> Open(const WindowSettings& settings);
  ~GlfwWindow() override;

  double Now() override;
  void SleepUntil(double time) override;
  void PollEvents() override;
  void WaitEvents() override;
  void Present() override;
  bool ShouldClose() override;
  bool Focused() override;

 private:
  explicit GlfwWindow(GLFWwindow* window) : window_(window) {}
  GLFWwindow* window_;
};
