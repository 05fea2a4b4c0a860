#include <gtest/gtest.h>

#include <string>

#include "gl/gl_window.h"

namespace {

using DriverReport = GlWindowTest;

// Mesa under Xvfb offers OpenGL 2.0 or later: nothing to report.
TEST_F(DriverReport, ACapableDriverOpensTheCanvasSilently) {
  testing::internal::CaptureStdout();
  UseOpenGlCanvas(kWidth, kHeight);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
