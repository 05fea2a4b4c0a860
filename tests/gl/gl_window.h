#pragma once
// A hidden 640 x 480 GLFW window, made like the program's (four samples,
// double-buffered), with the OpenGL canvas on its context. Pixels are read
// back from the frame not yet presented, in window coordinates (y down).

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/graphics.h"

struct Rgb {
  int r;
  int g;
  int b;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  bool operator!=(const Rgb& other) const { return !(*this == other); }
};

inline void PrintTo(const Rgb& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class GlWindowTest : public testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  void SetUp() override {
    ASSERT_TRUE(glfwInit()) << "no display: run the GL tests under xvfb-run";
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    window_ = glfwCreateWindow(kWidth, kHeight, "gl tests", nullptr, nullptr);
    ASSERT_NE(window_, nullptr) << "no OpenGL window";
    glfwMakeContextCurrent(window_);
    UseOpenGlCanvas(kWidth, kHeight);
    SelectFont(nullptr);
    ResetDrawState();
  }

  void TearDown() override {
    CloseCanvas();
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
  }

  // Rows top to bottom; columns left to right.
  std::vector<std::vector<Rgb>> ReadRect(int x, int y, int width, int height) const {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::vector<Rgb>> rows(static_cast<size_t>(height), std::vector<Rgb>(static_cast<size_t>(width)));
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const unsigned char* p = &rgba[(static_cast<size_t>(height - 1 - row) * width + column) * 4];
        rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = {p[0], p[1], p[2]};
      }
    }
    return rows;
  }

  Rgb Pixel(int x, int y) const { return ReadRect(x, y, 1, 1)[0][0]; }

  GLFWwindow* window_ = nullptr;
};
