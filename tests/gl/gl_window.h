#pragma once
// Tests on the program's hidden window with the OpenGL canvas open on it, from
// a cleared draw state and the default font.

#include <gtest/gtest.h>

#include "platform/backends/gl_canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/open_canvas.h"
#include "support/gl_window.h"

class GlWindowTest : public testing::Test {
 protected:
  static constexpr int kWidth = kGlWindowWidth;
  static constexpr int kHeight = kGlWindowHeight;

  void SetUp() override {
    window_ = HiddenGlWindow();
    ASSERT_NE(window_, nullptr) << "no OpenGL window: run the GL tests under xvfb-run";
    UseOpenGlCanvas(kWidth, kHeight);
    SelectFont(nullptr);
    ResetDrawState();
  }

  void TearDown() override {
    if (window_) CloseCanvas();
  }

  GLFWwindow* window_ = nullptr;
};
