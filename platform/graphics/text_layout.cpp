/*
 * Lays out a line of text in two passes: the first collects glyphs and sums their advances, and
 * the second places them once the alignment can be applied.
 */
#include "platform/graphics/text_layout.h"

void LayOutText(const c_Font& font, const String& text, float x, float y, float alignX, float alignY,
                std::vector<GlyphPlacement>& placements) {
  placements.clear();
  int width = 0;
  for (char16_t unit : text.View()) {
    const auto found = font.glyphs.find(unit);
    if (found == font.glyphs.end()) continue;
    placements.push_back({found->second, 0, 0});
    width += found->second->advance;
  }
  // Example: with a width of 40, alignX 0.5 and x 100, the pen starts at 80.
  float penX = x - alignX * static_cast<float>(width);
  const float top = y - alignY * font.height;
  for (GlyphPlacement& placement : placements) {
    placement.x = penX + static_cast<float>(placement.glyph->xOffset);
    placement.y = top + static_cast<float>(placement.glyph->yOffset);
    penX += static_cast<float>(placement.glyph->advance);
  }
}
