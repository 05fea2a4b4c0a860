/*
 * Loads a 17 x 13 PNG whose texels all differ and draws it on the GL window. The tests check that
 * whole-pixel positions copy every texel exactly, with clipping at the window edges, and that
 * regions take nothing from neighbouring texels. They also check that a reset clears tint and
 * alpha and that a null picture draws nothing. ExpectTexelsAt compares the drawn rectangle and a
 * one-pixel ring around it against Texel and the clear colour. PictureBlending checks, case by
 * case, how draw colour and alpha combine with a picture's own alpha.
 */
#include <gtest/gtest.h>

#include "gl/gl_window.h"
#include "graphics/png_files.h"

namespace {

constexpr Rgb kClear = {0, 0, 200};

// 17 x 13 opaque texels, every one a different colour; non-power-of-two on purpose.
Rgb Texel(int x, int y) { return {15 * x + 3, 19 * y + 5, (37 * x + 11 * y) % 256}; }

// Pixels are stored row by row, four bytes each with alpha 255, so texel (x, y) starts at byte 4 *
// (y * 17 + x).
png_files::Rgba Pattern() {
  png_files::Rgba image{17, 13, {}};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb t = Texel(x, y);
      image.pixels.insert(image.pixels.end(), {static_cast<unsigned char>(t.r), static_cast<unsigned char>(t.g),
                                               static_cast<unsigned char>(t.b), 255});
    }
  }
  return image;
}

class PictureDrawing : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    pattern = LoadPicture(MakeString(png_files::WritePng(folder, "pattern.png", Pattern())));
    ASSERT_NE(pattern.get(), nullptr);
    ClearScreen(kClear.r, kClear.g, kClear.b);
  }

  // The rectangle at (x, y) shows texels from (srcX, srcY) on, and the one-pixel
  // ring around it (where inside the window) still shows the clear colour.
  void ExpectTexelsAt(int x, int y, int srcX, int srcY, int width, int height) {
    const auto rows = ReadRect(0, 0, kWidth, kHeight);
    for (int row = y - 1; row <= y + height; ++row) {
      for (int column = x - 1; column <= x + width; ++column) {
        // Ring pixels outside the window are skipped, so rectangles clipped at an edge can still
        // be checked.
        if (row < 0 || row >= kHeight || column < 0 || column >= kWidth) continue;
        const bool inside = row >= y && row < y + height && column >= x && column < x + width;
        // A window pixel maps to the texel at the same offset from the source corner as from the
        // rectangle's corner.
        const Rgb expected = inside ? Texel(srcX + column - x, srcY + row - y) : kClear;
        ASSERT_EQ(rows[static_cast<size_t>(row)][static_cast<size_t>(column)], expected)
            << "window pixel (" << column << ", " << row << ")";
      }
    }
  }

  TempFolder folder;
  Root<c_Image> pattern;
};

TEST_F(PictureDrawing, AWholePixelPositionShowsEveryTexelExactly) {
  const struct {
    int x;
    int y;
  } positions[] = {{10, 20}, {0, 0}, {631, 473}, {-5, -3}};
  for (const auto& p : positions) {
    SCOPED_TRACE(testing::Message() << "at (" << p.x << ", " << p.y << ")");
    ClearScreen(kClear.r, kClear.g, kClear.b);
    DrawPicture(pattern, static_cast<float>(p.x), static_cast<float>(p.y));
    const int left = std::max(p.x, 0);
    const int top = std::max(p.y, 0);
    // For (-5, -3): left and top are 0, the visible part starts at texel (5, 3), and it is 17 - 5
    // = 12 wide and 13 - 3 = 10 high.
    ExpectTexelsAt(left, top, left - p.x, top - p.y, std::min(p.x + 17, kWidth) - left,
                   std::min(p.y + 13, kHeight) - top);
  }
}

TEST_F(PictureDrawing, ARegionCopiesItsTexelsExactlyWithoutBleedingFromItsNeighbours) {
  const struct {
    int srcX, srcY, width, height;
  } regions[] = {{3, 2, 5, 4}, {12, 9, 5, 4}, {0, 0, 1, 1}, {16, 0, 1, 13}, {0, 0, 17, 13}};
  for (const auto& r : regions) {
    SCOPED_TRACE(testing::Message() << "region " << r.srcX << "," << r.srcY << " " << r.width << "x" << r.height);
    ClearScreen(kClear.r, kClear.g, kClear.b);
    DrawPictureRegion(pattern, 100, 50, r.srcX, r.srcY, r.width, r.height);
    ExpectTexelsAt(100, 50, r.srcX, r.srcY, r.width, r.height);
  }
}

TEST_F(PictureDrawing, ResetRestoresWhiteAndFullAlpha) {
  SetDrawColor(255, 0, 0);
  SetDrawAlpha(0.3f);
  ResetDrawState();
  // Any red tint or 0.3 alpha left over by the reset would change the exact texels.
  DrawPicture(pattern, 40, 30);
  ExpectTexelsAt(40, 30, 0, 0, 17, 13);
}

TEST_F(PictureDrawing, ANullPictureDrawsNothing) {
  // Neither call may draw anything, and neither may fail.
  DrawPicture(nullptr, 0, 0);
  DrawPictureRegion(nullptr, 0, 0, 0, 0, 10, 10);
  EXPECT_EQ(Pixel(0, 0), kClear);
  EXPECT_EQ(Pixel(5, 5), kClear);
}

struct BlendCase {
  const char* name;
  png_files::Rgba picture;  // straight alpha, as stored in the file
  Rgb color;
  float alpha;
  Rgb clear;
  Rgb expected;
};

class PictureBlending : public GlWindowTest {};

TEST_F(PictureBlending, ColourAndAlphaModulateThePremultipliedPictureOverTheFrame) {
  const png_files::Rgba white = png_files::SolidRgba(4, 4, 255, 255, 255, 255);
  // Each expected colour is the premultiplied texel times the draw colour over 255 and the alpha,
  // plus the clear colour times one minus the resulting alpha. For white at 0.25 over (0, 0, 200):
  // 255 * 0.25 = 63.75 rounds to 64, and blue is 200 * 0.75 + 63.75 = 213.75, which rounds to 214.
  const BlendCase cases[] = {
      // source (128, 0, 0, 128) after premultiplying, times 0.5: (64, 0, 0, 64); 200 * (1 - 64/255) = 149.8
      {"half red at alpha 0.5",
       png_files::SolidRgba(4, 4, 255, 0, 0, 128),
       {255, 255, 255},
       0.5f,
       {0, 0, 200},
       {64, 0, 150}},
      {"white tinted orange", white, {255, 128, 0}, 1, {0, 0, 0}, {255, 128, 0}},
      {"white at alpha 0.25", white, {255, 255, 255}, 0.25f, {0, 0, 200}, {64, 64, 214}},
      {"tinted, alpha 0.2", white, {0, 128, 255}, 0.2f, {100, 100, 100}, {80, 106, 131}},
      {"transparent texels", png_files::SolidRgba(4, 4, 250, 40, 9, 0), {255, 255, 255}, 1, {10, 20, 30}, {10, 20, 30}},
      {"alpha 0", white, {255, 255, 255}, 0, {10, 20, 30}, {10, 20, 30}},
  };
  TempFolder folder;
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case rewrites the same file name, so each load must read the file just written.
    Root<c_Image> picture = LoadPicture(MakeString(png_files::WritePng(folder, "blend.png", c.picture)));
    ASSERT_NE(picture.get(), nullptr);
    // The reset keeps one case's colour and alpha from carrying into the next.
    ResetDrawState();
    ClearScreen(c.clear.r, c.clear.g, c.clear.b);
    SetDrawColor(c.color.r, c.color.g, c.color.b);
    SetDrawAlpha(c.alpha);
    DrawPicture(picture, 300, 200);
    // (301, 201) lies inside the 4 x 4 picture at (300, 200). (299, 201), just left of it, must
    // keep the clear colour.
    const Rgb got = Pixel(301, 201);
    EXPECT_TRUE(Near(got, c.expected, 1)) << testing::PrintToString(got);
    EXPECT_EQ(Pixel(299, 201), c.clear);
  }
}

TEST_F(PictureBlending, ClearFillsAtFullAlphaAndKeepsColourAndAlpha) {
  SetDrawColor(255, 0, 0);
  SetDrawAlpha(0.5f);
  // Clearing fills at full strength, ignoring the red colour and 0.5 alpha set above.
  ClearScreen(10, 20, 30);
  EXPECT_EQ(Pixel(0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(Pixel(639, 479), (Rgb{10, 20, 30}));

  ClearScreen(0, 0, 0);
  DrawLineSegment(0, 10, 640, 10);
  // The colour and alpha survive the clear: a red line at alpha 0.5 over black gives 127.5, which
  // rounds to 128.
  EXPECT_TRUE(Near(Pixel(5, 10), {128, 0, 0}, 1)) << testing::PrintToString(Pixel(5, 10));
}

}  // namespace
