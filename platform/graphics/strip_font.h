#pragma once
// Fonts made from a strip picture that is already in memory: LoadFontStrip's
// and the default font's.

#include "platform/graphics/font.h"

// The strip font of picture (see LoadFontStrip). Null for a null picture, a
// glyph count below 1, or a picture narrower than glyphCount (cells 0 wide).
c_Font* MakeStripFont(c_Image* strip, int glyphCount, int firstChar);
