#pragma once
// Where the glyphs of a line of text go: DrawTextLine's layout, apart from GL
// so that tests can check it.
//
// The line's width is the sum of the advances of the characters that have a
// glyph; its height is the font's line height. The pen starts at
// (x - alignX * width, y - alignY * height); each character with a glyph is
// placed at the pen plus the glyph's offsets, and the pen moves right by the
// glyph's advance. A character without a glyph is skipped and moves nothing.

#include <vector>

#include "platform/graphics/font.h"

struct GlyphPlacement {
  const c_Glyph* glyph;
  float x;  // top-left corner of the glyph's cell in window pixels
  float y;
};

// Replaces the contents of placements with the glyphs of text, left to right.
void LayOutText(const c_Font& font, const String& text, float x, float y, float alignX, float alignY,
                std::vector<GlyphPlacement>& placements);
