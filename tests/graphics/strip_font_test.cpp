/*
 * Tests LoadFontStrip, which loads a PNG and cuts it into one row of equal cells, one glyph for
 * each character from firstChar on. Parameterized cases give the strip size, glyph count and first
 * character, together with the cell width expected from them. The tests check the single page, the
 * glyph map's keys and each glyph's rectangle and advance. They also check null for strips too
 * narrow, a zero glyph count or an absent file, and that a rooted font keeps all its objects
 * through collections.
 */
#include "platform/graphics/strip_font.h"

#include <gtest/gtest.h>

#include "graphics/png_files.h"

namespace {

struct StripCase {
  int stripWidth;
  int stripHeight;
  int glyphCount;
  int firstChar;
  // The expected width, which is the strip width divided by the glyph count, remainder dropped:
  // 455 / 91 = 5, 455 / 90 = 5 with 5 left over, 91 / 91 = 1, and 640 / 91 = 7 with 3 left over.
  int cellWidth;
};

// Lets gtest print a failing case as its numbers instead of raw bytes.
void PrintTo(const StripCase& c, std::ostream* out) {
  *out << c.stripWidth << " x " << c.stripHeight << " strip, " << c.glyphCount << " glyphs from " << c.firstChar;
}

class StripFont : public testing::TestWithParam<StripCase> {};

TEST_P(StripFont, CutsOneRowOfEqualCells) {
  const StripCase c = GetParam();
  TempFolder folder;
  const String path = MakeString(
      png_files::WritePng(folder, "strip.png", png_files::SolidRgba(c.stripWidth, c.stripHeight, 255, 255, 255, 255)));

  c_Font* font = LoadFontStrip(path, c.glyphCount, c.firstChar);

  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pageCount, 1);
  ASSERT_NE(font->pages, nullptr);
  ASSERT_EQ(font->pages->Length(), 1);
  ASSERT_NE((*font->pages)[0], nullptr);
  EXPECT_TRUE(StringsEqual((*font->pages)[0]->Name(), path));
  EXPECT_EQ(font->firstChar, c.firstChar);
  // The line height is the strip's full height, as a float.
  EXPECT_EQ(font->height, static_cast<float>(c.stripHeight));

  ASSERT_EQ(font->glyphs.size(), static_cast<size_t>(c.glyphCount));
  EXPECT_EQ(font->glyphs.begin()->first, c.firstChar);
  EXPECT_EQ(font->glyphs.rbegin()->first, c.firstChar + c.glyphCount - 1);
  for (int i = 0; i < c.glyphCount; ++i) {
    const int code = c.firstChar + i;
    ASSERT_EQ(font->glyphs.count(code), 1u) << code;
    const c_Glyph& glyph = *font->glyphs.at(code);
    EXPECT_EQ(glyph.code, code);
    EXPECT_EQ(glyph.page, 0) << code;
    // Cells run left to right from 0; with 91 glyphs from 32 on a 455 strip, character 122 is cell
    // 90 at x 450.
    EXPECT_EQ(glyph.x, i * c.cellWidth) << code;
    EXPECT_EQ(glyph.y, 0) << code;
    EXPECT_EQ(glyph.width, c.cellWidth) << code;
    EXPECT_EQ(glyph.height, c.stripHeight) << code;
    EXPECT_EQ(glyph.advance, c.cellWidth) << code;
    EXPECT_EQ(glyph.xOffset, 0) << code;
    EXPECT_EQ(glyph.yOffset, 0) << code;
  }
}

INSTANTIATE_TEST_SUITE_P(Strips, StripFont,
                         testing::Values(StripCase{455, 12, 91, 32, 5},  // small font: characters 32 to 122
                                         StripCase{455, 31, 90, 32, 5},  // big font: 32 to 121, 5 pixels left over
                                         StripCase{91, 7, 91, 32, 1},    // narrowest strip that still works
                                         StripCase{640, 16, 91, 0, 7}),
                         [](const testing::TestParamInfo<StripCase>& info) {
                           // Gives names such as 455x12_91_glyphs_from_32, which use only letters,
                           // digits and underscores and differ for each case.
                           const StripCase& c = info.param;
                           return std::to_string(c.stripWidth) + "x" + std::to_string(c.stripHeight) + "_" +
                                  std::to_string(c.glyphCount) + "_glyphs_from_" + std::to_string(c.firstChar);
                         });

TEST(StripFontCoverage, TheIntroFontsStopAt122And121) {
  TempFolder folder;
  const String path =
      MakeString(png_files::WritePng(folder, "strip.png", png_files::SolidRgba(455, 10, 255, 255, 255, 255)));
  // On the same 455-wide strip, 91 glyphs from 32 reach 32 + 90 = 122, and 90 glyphs reach 121.
  c_Font* small = LoadFontStrip(path, 91, 32);
  c_Font* big = LoadFontStrip(path, 90, 32);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(small->glyphs.count(31), 0u);
  EXPECT_EQ(small->glyphs.count(122), 1u);
  EXPECT_EQ(small->glyphs.count(123), 0u);
  EXPECT_EQ(big->glyphs.count(121), 1u);
  EXPECT_EQ(big->glyphs.count(122), 0u);
}

TEST(StripFontFailure, GivesNullForMissingOrTooNarrowStrips) {
  TempFolder folder;
  const String narrow =
      MakeString(png_files::WritePng(folder, "narrow.png", png_files::SolidRgba(90, 8, 255, 255, 255, 255)));
  const String wide =
      MakeString(png_files::WritePng(folder, "wide.png", png_files::SolidRgba(455, 8, 255, 255, 255, 255)));
  // 90 divided by 91 is 0.
  EXPECT_EQ(LoadFontStrip(narrow, 91, 32), nullptr);  // 90 div 91 would be a cell 0 wide
  EXPECT_EQ(LoadFontStrip(wide, 0, 32), nullptr);     // no cells to divide by
  EXPECT_EQ(LoadFontStrip(MakeString(folder.Path("absent.png")), 91, 32), nullptr);
}

TEST(StripFontLifetime, ARootedFontKeepsItsPageAndGlyphsThroughCollections) {
  TempFolder folder;
  const String path =
      MakeString(png_files::WritePng(folder, "strip.png", png_files::SolidRgba(455, 8, 255, 255, 255, 255)));
  // Collecting first keeps leftover garbage from earlier tests out of the baseline count.
  CollectUnreachable();
  const int before = LiveObjectCount();
  {
    Root<c_Font> font = LoadFontStrip(path, 91, 32);
    ASSERT_NE(font.get(), nullptr);
    const int withFont = LiveObjectCount();
    // 1 + 1 + 1 + 91 = 94 new objects.
    EXPECT_EQ(withFont - before, 1 + 1 + 1 + 91);  // font, page list, page picture, glyphs

    // While the font is rooted, this collection frees none of the 94.
    CollectUnreachable();

    EXPECT_EQ(LiveObjectCount(), withFont);
    EXPECT_EQ((*font->pages)[0]->Width(), 455);
    EXPECT_EQ(font->glyphs.at(122)->x, 450);
  }
  // The root ends with the block, so all 94 go and the count returns to the baseline.
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before);
}

}  // namespace
