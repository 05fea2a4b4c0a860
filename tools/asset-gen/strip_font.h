#pragma once
// Strip fonts: one picture row of equal cells, one per character code from
// the first code on, white glyphs with antialiased alpha on a transparent
// ground. Glyphs are rendered from a TrueType font and centred in their cells.

#include <string>
#include <vector>

#include "tools/asset-gen/rgba_image.h"

// DejaVu Sans Mono Bold from Debian's fonts-dejavu-core (Bitstream Vera
// licence; the DejaVu changes are in the public domain).
constexpr const char* kGlyphFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

struct StripFontLayout {
  int firstChar;
  int glyphCount;
  int cellWidth;
  int cellHeight;
  float emPixels;  // the font's em square in pixels
};

// "fonti.png": characters 32 to 122 in 16 x 20 cells.
extern const StripFontLayout kSmallFontLayout;
// "fonti_big.png": characters 32 to 121 in 32 x 40 cells.
extern const StripFontLayout kBigFontLayout;

// Throws std::runtime_error when the font data does not parse or a glyph
// would not fit inside its cell.
RgbaImage RenderStripFont(const std::vector<unsigned char>& fontData, const StripFontLayout& layout);
