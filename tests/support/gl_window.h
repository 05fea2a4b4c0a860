#pragma once
// One hidden 640 x 480 GLFW window per test program, made like the program's
// (four samples, double-buffered) on first use and closed at exit: starting
// and ending GLFW for every test makes the X connection flaky. Pixels are
// read back from the frame not yet presented, in window coordinates (y down).

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

constexpr int kGlWindowWidth = 640;
constexpr int kGlWindowHeight = 480;

// The window with its context current; null without a display.
inline GLFWwindow* HiddenGlWindow() {
  class Window {
   public:
    Window() {
      if (!glfwInit()) return;
      glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
      glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
      glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
      glfwWindowHint(GLFW_SAMPLES, 4);
      window_ = glfwCreateWindow(kGlWindowWidth, kGlWindowHeight, "tests", nullptr, nullptr);
    }
    ~Window() {
      if (window_) glfwDestroyWindow(window_);
      glfwTerminate();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    GLFWwindow* Get() const { return window_; }

   private:
    GLFWwindow* window_ = nullptr;
  };
  static const Window window;
  if (window.Get()) glfwMakeContextCurrent(window.Get());
  return window.Get();
}

struct Rgb {
  int r;
  int g;
  int b;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  bool operator!=(const Rgb& other) const { return !(*this == other); }
  int Darkest() const { return std::min({r, g, b}); }
};

inline void PrintTo(const Rgb& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The rectangle's RGBA bytes, top row first.
inline std::vector<unsigned char> ReadRgba(int x, int y, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> bottomUp(stride * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, kGlWindowHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> rgba(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - row) * stride], stride, &rgba[row * stride]);
  }
  return rgba;
}

// Rows top to bottom; columns left to right.
inline std::vector<std::vector<Rgb>> ReadRect(int x, int y, int width, int height) {
  const std::vector<unsigned char> rgba = ReadRgba(x, y, width, height);
  std::vector<std::vector<Rgb>> rows(static_cast<size_t>(height), std::vector<Rgb>(static_cast<size_t>(width)));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned char* p = &rgba[(static_cast<size_t>(row) * width + column) * 4];
      rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = {p[0], p[1], p[2]};
    }
  }
  return rows;
}

inline Rgb Pixel(int x, int y) { return ReadRect(x, y, 1, 1)[0][0]; }
