/*
 * Renders one TrueType font into a strip picture of equal cells, with glyph i of the layout in
 * cell i. A first pass over every glyph's bitmap box fixes a shared baseline. A second pass
 * renders each glyph's coverage and copies it into its cell with Set as white, throwing when a
 * glyph would leave its cell.
 */
#include "tools/asset-gen/strip_font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

// 91 codes from 32, so 32 to 122, in 16 x 20 cells, which makes a 1456 x 20 picture.
const StripFontLayout kSmallFontLayout = {32, 91, 16, 20, 18.0f};
const StripFontLayout kBigFontLayout = {32, 90, 32, 40, 36.0f};

namespace {

struct Box {
  int x0;
  int y0;
  int x1;
  int y1;
};

Box GlyphBox(const stbtt_fontinfo& font, int code, float scale) {
  Box box{};
  stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

}  // namespace

RgbaImage RenderStripFont(const std::vector<unsigned char>& fontData, const StripFontLayout& layout) {
  stbtt_fontinfo font;
  const int offset = stbtt_GetFontOffsetForIndex(fontData.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font, fontData.data(), offset)) {
    throw std::runtime_error("the glyph font does not parse");
  }
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, layout.emPixels);

  // One baseline for every cell, placed so the tallest and deepest glyphs
  // together sit centred in the cell height.
  int top = INT_MAX;
  int bottom = INT_MIN;
  for (int i = 0; i < layout.glyphCount; ++i) {
    const Box box = GlyphBox(font, layout.firstChar + i, scale);
    // A glyph with an empty box draws nothing and must not move the baseline.
    if (box.x1 <= box.x0) continue;
    top = std::min(top, box.y0);
    bottom = std::max(bottom, box.y1);
  }
  // Box y grows downward with 0 at the baseline, so top is negative. With cell height 20, top -14
  // and bottom 4: (20 - 18) / 2 - (-14) = 15, which leaves one free row above and one below.
  const int baseline = (layout.cellHeight - (bottom - top)) / 2 - top;

  RgbaImage image(layout.glyphCount * layout.cellWidth, layout.cellHeight);
  const Colour white = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < layout.glyphCount; ++i) {
    const int code = layout.firstChar + i;
    const Box box = GlyphBox(font, code, scale);
    const int width = box.x1 - box.x0;
    const int height = box.y1 - box.y0;
    if (width <= 0 || height <= 0) continue;

    int advance = 0;
    int leftBearing = 0;
    stbtt_GetCodepointHMetrics(&font, code, &advance, &leftBearing);
    // Centres the glyph's advance in the cell: an advance of 11 pixels in a 16-wide cell gives
    // lround(2.5) = 3.
    const int origin = static_cast<int>(std::lround((layout.cellWidth - advance * scale) / 2.0f));
    const int left = origin + box.x0;
    const int up = baseline + box.y0;
    if (left < 0 || left + width > layout.cellWidth || up < 0 || up + height > layout.cellHeight) {
      throw std::runtime_error("glyph " + std::to_string(code) + " does not fit its cell");
    }

    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
    // The stride equals the width, so rows pack with no padding.
    stbtt_MakeCodepointBitmap(&font, coverage.data(), width, height, width, scale, scale, code);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float alpha = coverage[static_cast<size_t>(y) * width + x] / 255.0f;
        image.Set(i * layout.cellWidth + left + x, up + y, white, alpha);
      }
    }
  }
  return image;
}
