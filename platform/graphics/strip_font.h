#pragma once
// Fonts made from strip pictures: a strip holds the glyphs of consecutive
// character codes in cells of equal width side by side.

#include "platform/graphics/font.h"

// cellWidth = W div glyphCount; glyph i is character firstChar + i at x =
// (i mod perRow) * cellWidth, y = (i div perRow) * H, with perRow = W div
// cellWidth. Null when the picture is missing or undecodable, when it is
// narrower than glyphCount (cells 0 wide), or when glyphCount is below 1.
c_Font* LoadFontStrip(const String& path, int glyphCount, int firstChar);

// The strip font of a picture already in memory (see LoadFontStrip); null for
// a null picture.
c_Font* MakeStripFont(c_Image* strip, int glyphCount, int firstChar);
