/*
 * Draws lines on the hidden GL window and reads the pixels back. The fixture clears to black and
 * sets a blue draw colour before each test. The tests check that a line lights exactly the
 * expected pixel row, column or one or two pixels per row, and that it blends like pictures do.
 */
#include <gtest/gtest.h>

#include "gl/gl_window.h"

namespace {

class LineDrawing : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    ClearScreen(0, 0, 0);
    SetDrawColor(0, 128, 255);
  }
};

constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kBlue = {0, 128, 255};

TEST_F(LineDrawing, AHorizontalLineAtY300LightsRow300AcrossTheWindow) {
  DrawLineSegment(0, 300, 640, 300);
  // Rows 299 to 301 are read. Only row 300 may be lit, so the line must be one pixel thick and
  // reach both ends of the window.
  const auto rows = ReadRect(0, 299, kWidth, 3);
  for (int x = 0; x < kWidth; ++x) {
    ASSERT_EQ(rows[0][static_cast<size_t>(x)], kBlack) << "row 299, x " << x;
    ASSERT_EQ(rows[1][static_cast<size_t>(x)], kBlue) << "row 300, x " << x;
    ASSERT_EQ(rows[2][static_cast<size_t>(x)], kBlack) << "row 301, x " << x;
  }
}

// Which of the two end pixels a line lights is up to the rasterizer (they sit
// exactly on pixel centres); everything between them is not.
TEST_F(LineDrawing, AVerticalLineLightsOneColumn) {
  DrawLineSegment(100, 10, 100, 50);
  const auto rows = ReadRect(99, 0, 3, 60);
  for (int y = 0; y < 60; ++y) {
    EXPECT_EQ(rows[static_cast<size_t>(y)][0], kBlack) << "y " << y;
    EXPECT_EQ(rows[static_cast<size_t>(y)][2], kBlack) << "y " << y;
    const Rgb& middle = rows[static_cast<size_t>(y)][1];
    // Rows 10 and 50 hold the end pixels and are checked neither way.
    if (y > 10 && y < 50) {
      EXPECT_EQ(middle, kBlue) << "y " << y;
    } else if (y < 10 || y > 50) {
      EXPECT_EQ(middle, kBlack) << "y " << y;
    }
  }
}

TEST_F(LineDrawing, ADiagonalRayLightsOnePixelPerRow) {
  // The floor's left ray of its second row: 17 pixels across 180 rows.
  DrawLineSegment(304, 300, 287, 480);
  // Columns 280 to 309 cover the ray's x range, 287 to 304, with room on both sides.
  const auto rows = ReadRect(280, 300, 30, 180);
  for (size_t row = 0; row < rows.size(); ++row) {
    int lit = 0;
    for (const Rgb& pixel : rows[row]) lit += pixel != kBlack;
    EXPECT_GE(lit, 1) << "row " << 300 + row;
    // Allowing two lit pixels leaves room for the rasterizer's choice where the ray crosses
    // between columns. Zero would mean a gap, and three or more a thick line.
    EXPECT_LE(lit, 2) << "row " << 300 + row;
  }
}

// The green is 128 times 0.2 plus 80, which is 105.6 and rounds to 106. Near with tolerance 1
// absorbs the rounding.
TEST_F(LineDrawing, LinesUseThePremultipliedColourAndAlpha) {
  ClearScreen(100, 100, 100);
  SetDrawAlpha(0.2f);
  DrawLineSegment(0, 300, 640, 300);
  // (0, 25.6, 51) + 100 * 0.8
  EXPECT_TRUE(Near(Pixel(320, 300), {80, 106, 131}, 1)) << testing::PrintToString(Pixel(320, 300));
}

}  // namespace
