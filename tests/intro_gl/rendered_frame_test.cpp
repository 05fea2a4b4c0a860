#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <vector>

#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "platform/app/app.h"
#include "platform/app/frame_passes.h"
#include "platform/backends/gl_canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/open_canvas.h"
#include "support/bin_folder.h"
#include "support/gl_window.h"

namespace {

// The window's whole frame, top row first.
class Frame {
 public:
  Frame() : rgba_(ReadRgba(0, 0, kGlWindowWidth, kGlWindowHeight)) {}

  Rgb At(int x, int y) const {
    const unsigned char* p = &rgba_[(static_cast<size_t>(y) * kGlWindowWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }

  bool Save(const std::filesystem::path& path) const {
    return stbi_write_png(path.string().c_str(), kGlWindowWidth, kGlWindowHeight, 4, rgba_.data(),
                          kGlWindowWidth * 4) != 0;
  }

 private:
  std::vector<unsigned char> rgba_;
};

TEST(RenderedFrame, ShowsBackgroundStarsScrollerAndScanlines) {
  ASSERT_NE(HiddenGlWindow(), nullptr) << "no OpenGL window: run under xvfb-run";
  UseOpenGlCanvas(kGlWindowWidth, kGlWindowHeight);

  ProgramMain();
  c_App* app = RegisteredApplication();
  app->Create();
  CollectUnreachable();
  // 150 updates bring the scroller's first character to x = 40.
  for (int i = 0; i < 150; ++i) RunUpdate(*app);
  ASSERT_EQ(scrollX, 40);
  RenderFrame(*app, {&ResetDrawState, nullptr, nullptr});
  glFinish();
  const Frame frame;
  CloseCanvas();

  const std::filesystem::path saved = BinFolder().parent_path() / "frame.png";
  EXPECT_TRUE(frame.Save(saved)) << saved;

  // Above the star band, on an even row the overlay leaves clear: back.png's dark violet.
  const Rgb background = frame.At(10, 100);
  EXPECT_NEAR(background.r, 6, 3);
  EXPECT_NEAR(background.g, 3, 3);
  EXPECT_NEAR(background.b, 18, 3);

  // A warm star of the fast strip, stars.png (137, 20) drawn 4 pixels left at y 136.
  const Rgb star = frame.At(133, 156);
  EXPECT_GT(star.r, 200);
  EXPECT_GT(star.g, 180);
  EXPECT_GT(star.b, 150);
  EXPECT_GT(star.r, star.b) << "warm, not white";

  // The same star one row up, on an odd row the scanlines darken by a quarter.
  const Rgb darkened = frame.At(133, 155);
  EXPECT_NEAR(darkened.r, star.r * 3 / 4, 8);
  EXPECT_NEAR(darkened.g, star.g * 3 / 4, 8);
  EXPECT_NEAR(darkened.b, star.b * 3 / 4, 8);

  // The scroller's white glyphs between the window's left edge and the ball grid.
  int glyphPixels = 0;
  for (int y = 220; y < 280; ++y) {
    for (int x = 30; x < 230; ++x) glyphPixels += frame.At(x, y).Darkest() > 180;
  }
  EXPECT_GT(glyphPixels, 100);
  int abovePixels = 0;
  for (int y = 60; y < 120; ++y) {
    for (int x = 30; x < 230; ++x) abovePixels += frame.At(x, y).Darkest() > 180;
  }
  EXPECT_EQ(abovePixels, 0) << "no text and no stars between the help lines and the star band";
}

}  // namespace
