/*
 * Tests LayOutText and MakeDefaultFont. The layout gives one placement for each character that has
 * a glyph, at the pen position plus that glyph's offsets, then moves the pen by the glyph's
 * advance. Alignment shifts the whole line by alignX times the width of the glyphs found and by
 * alignY times the font height. The fixture's font holds three hand-made glyphs of height 12.
 */
#include "platform/graphics/text_layout.h"

#include <gtest/gtest.h>

#include "platform/graphics/default_font.h"

namespace {

c_Glyph* Glyph(int code, int advance, int xOffset = 0, int yOffset = 0) {
  c_Glyph* glyph = AllocateObject<c_Glyph>();
  glyph->code = code;
  glyph->advance = advance;
  glyph->xOffset = xOffset;
  glyph->yOffset = yOffset;
  return glyph;
}

// Glyphs of different advances and offsets, so that a layout using the cell
// width or ignoring the offsets shows.
class TextLayout : public testing::Test {
 protected:
  TextLayout() {
    font = AllocateObject<c_Font>();
    font->height = 12;
    font->glyphs['A'] = Glyph('A', 7);
    font->glyphs['B'] = Glyph('B', 3, 1, 2);
    font->glyphs[' '] = Glyph(' ', 4);
  }

  std::vector<GlyphPlacement> LayOut(const char16_t* text, float x, float y, float alignX = 0, float alignY = 0) {
    // The vector starts with a dummy entry, so a layout that appends instead of replacing fails
    // the size check.
    std::vector<GlyphPlacement> placements = {{nullptr, -1, -1}};  // stale entries must go
    LayOutText(*font, MakeString(std::u16string_view(text)), x, y, alignX, alignY, placements);
    return placements;
  }

  Root<c_Font> font;
};

struct Expected {
  int code;
  float x;
  float y;
};

void ExpectPlacements(const std::vector<GlyphPlacement>& placements, const std::vector<Expected>& expected) {
  ASSERT_EQ(placements.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(placements[i].glyph->code, expected[i].code) << i;
    EXPECT_EQ(placements[i].x, expected[i].x) << i;
    EXPECT_EQ(placements[i].y, expected[i].y) << i;
  }
}

TEST_F(TextLayout, PenAdvancesByEachGlyphsAdvanceAndPlacesAtItsOffsets) {
  // A sits at 10,20 and moves the pen to 17. B's offsets 1,2 put it at 18,22, and the pen moves to
  // 20. The space sits at 20, and the pen moves to 24 for the last A.
  ExpectPlacements(LayOut(u"AB A", 10, 20), {{'A', 10, 20}, {'B', 18, 22}, {' ', 20, 20}, {'A', 24, 20}});
}

TEST_F(TextLayout, CharactersWithoutGlyphAreSkippedWithoutAdvance) {
  // The literals are split because A and B are hex digits and would join the preceding \x escapes.
  // Character 0x1f, '{' and 0x263a have no glyph, so B follows A at 7 + 1 = 8, with y 2.
  ExpectPlacements(LayOut(u"\x1f"
                          u"A\x7b"
                          u"B\x263a",
                          0, 0),
                   {{'A', 0, 0}, {'B', 8, 2}});
}

TEST_F(TextLayout, AlignmentShiftsByTheWidthOfTheGlyphsFoundAndTheLineHeight) {
  // "AxB": width 7 + 3 = 10, the x has no glyph and adds nothing.
  ExpectPlacements(LayOut(u"AxB", 100, 50, 0.5f, 1), {{'A', 95, 38}, {'B', 103, 40}});
  // With alignX 1 the line starts at 100 - 10 = 90, and with alignY 0.5 at 50 - 6 = 44. B lands at
  // 98, 46.
  ExpectPlacements(LayOut(u"AxB", 100, 50, 1, 0.5f), {{'A', 90, 44}, {'B', 98, 46}});
}

TEST_F(TextLayout, EmptyTextPlacesNothing) { ExpectPlacements(LayOut(u"", 5, 5, 0.5f, 0.5f), {}); }

TEST(DefaultFont, CoversThePrintableCharactersInSixByEightCells) {
  Root<c_Font> font = MakeDefaultFont();
  ASSERT_NE(font.get(), nullptr);
  EXPECT_EQ(font->height, 8.0f);
  ASSERT_EQ(font->glyphs.size(), 95u);
  EXPECT_EQ(font->glyphs.begin()->first, 32);
  EXPECT_EQ(font->glyphs.rbegin()->first, 126);
  for (const auto& [code, glyph] : font->glyphs) {
    EXPECT_EQ(glyph->width, 6) << code;
    EXPECT_EQ(glyph->height, 8) << code;
    EXPECT_EQ(glyph->advance, 6) << code;
  }
  // All 95 cells share one page, 95 * 6 = 570 pixels wide.
  EXPECT_EQ((*font->pages)[0]->Width(), 95 * 6);
}

}  // namespace
