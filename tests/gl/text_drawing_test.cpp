/*
 * Builds a 16 x 6 strip font whose four 4-pixel cells are solid colours for 'A' to 'D', and draws
 * text with it on the GL window. The tests check glyph spacing, characters without glyphs,
 * alignment, tint and alpha, and that one text draw is recorded as a single call. A last test
 * checks that the default font gives every printable character its own shape. Cells reads a row
 * back in 4-pixel steps and requires each cell to be one uniform colour.
 */
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "gl/gl_window.h"
#include "graphics/png_files.h"
#include "platform/graphics/draw_recording.h"
#include "platform/graphics/strip_font.h"

namespace {

constexpr Rgb kClear = {0, 0, 0};
// Cells 4 x 6 for "A" to "D", each a solid colour.
const Rgb kCellColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};

class TextDrawing : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    png_files::Rgba strip{16, 6, {}};
    // Each pixel row repeats the four cell colours, 4 pixels each.
    for (int y = 0; y < 6; ++y) {
      for (const Rgb& c : kCellColors) {
        for (int x = 0; x < 4; ++x) {
          strip.pixels.insert(strip.pixels.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                                   static_cast<unsigned char>(c.b), 255});
        }
      }
    }
    // Cell width 4, with the first cell standing for 'A'.
    font = LoadFontStrip(MakeString(png_files::WritePng(folder, "strip.png", strip)), 4, 'A');
    ASSERT_NE(font.get(), nullptr);
    ClearScreen(kClear.r, kClear.g, kClear.b);
  }

  // The colours of the 4-pixel cells of the row at y, from x on.
  std::vector<Rgb> Cells(int x, int y, int count) const {
    const auto row = ReadRect(x, y, 4 * count, 1)[0];
    std::vector<Rgb> cells;
    for (int i = 0; i < count; ++i) {
      // A cell that is not one colour means the glyphs are off the 4-pixel grid that starts at x.
      for (int p = 1; p < 4; ++p) EXPECT_EQ(row[static_cast<size_t>(4 * i + p)], row[static_cast<size_t>(4 * i)]);
      cells.push_back(row[static_cast<size_t>(4 * i)]);
    }
    return cells;
  }

  TempFolder folder;
  Root<c_Font> font;
};

TEST_F(TextDrawing, GlyphsFollowEachOtherAndCharactersWithoutGlyphTakeNoRoom) {
  SelectFont(font);
  DrawTextLine(MakeString("AD?B a"), 50, 60, 0, 0);  // '?', ' ' and 'a' have no glyph
  // Rows 60 and 65 are a glyph's first and last rows. The expected cells read A, D, B, then
  // nothing, since the characters without glyphs add no width.
  for (int y : {60, 65}) {
    EXPECT_EQ(Cells(50, y, 4), (std::vector<Rgb>{kCellColors[0], kCellColors[3], kCellColors[1], kClear})) << y;
  }
  EXPECT_EQ(Pixel(49, 60), kClear);
  EXPECT_EQ(Pixel(50, 59), kClear);
  EXPECT_EQ(Pixel(50, 66), kClear);
}

TEST_F(TextDrawing, AlignmentOneEndsTheLineAtXAndItsBottomAtY) {
  SelectFont(font);
  DrawTextLine(MakeString("CB"), 100, 100, 1, 1);
  // "CB" is 8 pixels wide and must end at x 100, so it starts at 92. Its 6 rows end at y 100, so
  // they run from 94 to 99.
  EXPECT_EQ(Cells(92, 94, 2), (std::vector<Rgb>{kCellColors[2], kCellColors[1]}));
  EXPECT_EQ(Cells(92, 99, 2), (std::vector<Rgb>{kCellColors[2], kCellColors[1]}));
  EXPECT_EQ(Pixel(100, 99), kClear);
  EXPECT_EQ(Pixel(99, 100), kClear);
  EXPECT_EQ(Pixel(92, 93), kClear);
}

TEST_F(TextDrawing, TheSelectedFontOutlivesResetAndTextTakesColourAndAlpha) {
  SelectFont(font);
  ResetDrawState();
  SetDrawColor(255, 0, 255);
  SetDrawAlpha(0.5f);
  DrawTextLine(MakeString("D"), 10, 10, 0, 0);
  // Yellow tinted magenta: (255, 0, 0) at alpha 0.5.
  EXPECT_TRUE(Near(Pixel(11, 11), {128, 0, 0}, 1)) << testing::PrintToString(Pixel(11, 11));
}

TEST_F(TextDrawing, TextIsRecordedAsOneCallWhileItIsDrawn) {
  std::vector<DrawCall> log;
  SelectFont(font);
  // Recording is on only around this one call. The log must hold a single TextCall, not one entry
  // per glyph, and the glyphs must still appear on screen.
  RecordDrawCalls(&log);
  DrawTextLine(MakeString("ABC"), 0, 0, 0, 0);
  RecordDrawCalls(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<TextCall>(log[0]));
  EXPECT_EQ(Cells(0, 0, 3), (std::vector<Rgb>{kCellColors[0], kCellColors[1], kCellColors[2]}));
}

TEST_F(TextDrawing, TheDefaultFontDrawsEveryPrintableCharacterDistinctly) {
  SelectFont(font);
  // Selecting null after a strip font goes back to the default font.
  SelectFont(nullptr);
  std::u16string all;
  for (char16_t code = 32; code <= 126; ++code) all += code;
  DrawTextLine(MakeString(all), 0, 100, 0, 0);

  // The default font is read as 6-pixel cells 8 rows high, one for each of the 95 characters from
  // 32 to 126.
  const auto rows = ReadRect(0, 100, 95 * 6, 8);
  std::set<std::vector<int>> shapes;
  for (int cell = 0; cell < 95; ++cell) {
    std::vector<int> shape;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 6; ++x) {
        const Rgb& pixel = rows[static_cast<size_t>(y)][static_cast<size_t>(cell * 6 + x)];
        // Every pixel is either clear or white, and the cell's sixth column must stay empty as a
        // gap.
        ASSERT_TRUE(pixel == kClear || pixel == (Rgb{255, 255, 255})) << "character " << 32 + cell;
        if (pixel != kClear) shape.push_back(y * 6 + x);
        if (x == 5) {
          EXPECT_EQ(pixel, kClear) << "the gap after character " << 32 + cell;
        }
      }
    }
    if (cell == 0) {
      EXPECT_TRUE(shape.empty()) << "the space";
    } else {
      EXPECT_FALSE(shape.empty()) << "character " << 32 + cell;
      // The set insertion fails if the shape is already in it, so two characters that look alike
      // are caught.
      EXPECT_TRUE(shapes.insert(shape).second) << "character " << 32 + cell << " looks like another";
    }
  }
  // Nothing may be drawn past the last character's cell.
  EXPECT_EQ(Pixel(95 * 6, 100), kClear);
}

}  // namespace
