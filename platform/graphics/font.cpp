#include "platform/graphics/font.h"

#include <vector>

#include "platform/backends/gl_canvas.h"
#include "platform/graphics/default_font.h"
#include "platform/graphics/draw_call_log.h"
#include "platform/graphics/text_layout.h"

namespace {

// The font as selected; null stands for the default font.
Root<c_Font> selectedFont;

void DrawPlacedGlyphs(GlCanvas& canvas, const c_Font& font, const std::vector<GlyphPlacement>& placements) {
  for (const GlyphPlacement& placement : placements) {
    const c_Glyph& glyph = *placement.glyph;
    if (!font.pages || glyph.page < 0 || glyph.page >= font.pages->Length()) continue;
    c_Image* page = (*font.pages)[glyph.page];
    if (!page || !page->texture) continue;
    canvas.DrawRegion(*page->texture, placement.x, placement.y, glyph.x, glyph.y, glyph.width, glyph.height);
  }
}

}  // namespace

void c_Font::MarkReferences() const {
  MarkReference(pages);
  if (pages) {
    for (int i = 0; i < pages->Length(); ++i) MarkReference((*pages)[i]);
  }
  for (const auto& entry : glyphs) MarkReference(entry.second);
}

void SelectFont(c_Font* font) {
  LogDrawCall(FontCall{LoggedFontOf(font)});
  selectedFont = font;
}

void DrawTextLine(const String& text, int x, int y, float alignX, float alignY) {
  LogDrawCall(TextCall{text, x, y, alignX, alignY});
  GlCanvas* canvas = CurrentGlCanvas();
  const c_Font* font = selectedFont ? selectedFont.get() : DefaultFont();
  if (!canvas || !font) return;
  static std::vector<GlyphPlacement> placements;
  LayOutText(*font, text, static_cast<float>(x), static_cast<float>(y), alignX, alignY, placements);
  DrawPlacedGlyphs(*canvas, *font, placements);
}
