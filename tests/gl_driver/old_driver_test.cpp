// Every test of this program runs on what Mesa offers as a plain OpenGL 1.4
// driver without GL_ARB_texture_non_power_of_two, in one hidden window half
// the canvas's size in each direction, as a display that scales windows by
// one half would give it.

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>

#include "platform/backends/gl_canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/open_canvas.h"
#include "platform/graphics/picture.h"

namespace {

// Mesa reads these when the first context is made, so before main.
const bool kPlainDriver = setenv("MESA_GL_VERSION_OVERRIDE", "1.4", 1) == 0 &&
                          setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_texture_non_power_of_two", 1) == 0;

constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 480;
constexpr int kFramebufferWidth = 320;
constexpr int kFramebufferHeight = 240;

PicturePixels Solid(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
  PicturePixels pixels;
  pixels.width = width;
  pixels.height = height;
  for (int i = 0; i < width * height; ++i) pixels.rgba.insert(pixels.rgba.end(), {r, g, b, 255});
  return pixels;
}

class OldDriver : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(kPlainDriver);
    ASSERT_TRUE(glfwInit()) << "no display: run the GL tests under xvfb-run";
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    window = glfwCreateWindow(kFramebufferWidth, kFramebufferHeight, "gl driver tests", nullptr, nullptr);
    ASSERT_NE(window, nullptr) << "no OpenGL window";
    glfwMakeContextCurrent(window);
    testing::internal::CaptureStdout();
    UseOpenGlCanvas(kCanvasWidth, kCanvasHeight);
    report = new std::string(testing::internal::GetCapturedStdout());
  }

  static void TearDownTestSuite() {
    CloseCanvas();
    if (window) glfwDestroyWindow(window);
    glfwTerminate();
    delete report;
  }

  void SetUp() override {
    if (!window) GTEST_SKIP() << "no window";
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version.rfind("1.4", 0) != 0) GTEST_SKIP() << "the driver ignored the request for OpenGL 1.4: " << version;
    ResetDrawState();
    ClearScreen(0, 0, 0);
  }

  // The red of a framebuffer pixel, in framebuffer coordinates with y down.
  static int RedAt(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, kFramebufferHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }

  static GLFWwindow* window;
  static std::string* report;
};

GLFWwindow* OldDriver::window = nullptr;
std::string* OldDriver::report = nullptr;

TEST_F(OldDriver, OpeningTheCanvasNamesWhatIsMissingInOneLine) {
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_EQ(*report,
            "Pictures cannot be drawn: they need OpenGL 2.0 or GL_ARB_texture_non_power_of_two, and this "
            "driver offers OpenGL " +
                version + " without it\n");
}

TEST_F(OldDriver, OnlyPicturesWithPowerOfTwoSidesDraw) {
  Root<c_Image> square = MakePicture(MakeString("square"), Solid(64, 64, 255, 0, 0));
  Root<c_Image> strip = MakePicture(MakeString("strip"), Solid(96, 64, 255, 0, 0));
  DrawPicture(square, 0, 0);
  DrawPicture(strip, 200, 0);
  EXPECT_EQ(RedAt(10, 10), 255);
  EXPECT_EQ(RedAt(110, 10), 0);
  EXPECT_EQ(strip->texture->Handle(), 0u);
}

TEST_F(OldDriver, APictureTooLargeForTheDriverDrawsNothingAndTheNextOneDraws) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  ASSERT_GT(largest, 0);
  Root<c_Image> tooWide = MakePicture(MakeString("too wide"), Solid(2 * largest, 1, 255, 0, 0));
  EXPECT_EQ(tooWide->texture->Handle(), 0u);
  DrawPictureRegion(tooWide, 0, 0, 0, 0, 64, 1);
  EXPECT_EQ(RedAt(10, 0), 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the refusal is not left for others to find";

  Root<c_Image> square = MakePicture(MakeString("square"), Solid(64, 64, 255, 0, 0));
  DrawPicture(square, 0, 0);
  EXPECT_EQ(RedAt(10, 10), 255);
}

// The canvas keeps its 640 x 480 units over the smaller framebuffer: a picture
// at the canvas's bottom-right corner lands at the framebuffer's.
TEST_F(OldDriver, TheCanvasCoversTheWholeFramebuffer) {
  Root<c_Image> square = MakePicture(MakeString("square"), Solid(64, 64, 255, 0, 0));
  DrawPicture(square, kCanvasWidth - 64, kCanvasHeight - 64);
  EXPECT_EQ(RedAt(kFramebufferWidth - 1, kFramebufferHeight - 1), 255);
  EXPECT_EQ(RedAt(kFramebufferWidth - 33, kFramebufferHeight - 33), 0);
  EXPECT_EQ(RedAt(kFramebufferWidth - 31, kFramebufferHeight - 31), 255);
}

}  // namespace
