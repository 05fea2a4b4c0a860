#pragma once
// The intro's two strip fonts: what the generator draws into the data folder
// and what Create loads. One row of equal cells, one glyph a character from
// firstChar on.

struct StripFontFile {
  const char* name;
  int firstChar;
  int glyphCount;
  int cellWidth;
  int height;
};

// The scroller sets characters 18 pixels apart, so small cells are at most 18 wide.
inline constexpr StripFontFile kSmallStripFont = {"fonti.png", 32, 91, 16, 20};
inline constexpr StripFontFile kBigStripFont = {"fonti_big.png", 32, 90, 32, 40};
inline constexpr StripFontFile kStripFonts[] = {kSmallStripFont, kBigStripFont};
