#include "platform/graphics/font.h"

#include "platform/graphics/draw_context.h"
#include "platform/graphics/draw_recording.h"

void c_Font::MarkReferences() const {
  MarkReference(pages);
  if (pages) {
    for (int i = 0; i < pages->Length(); ++i) MarkReference((*pages)[i]);
  }
  for (const auto& entry : glyphs) MarkReference(entry.second);
}

void SelectFont(c_Font* font) {
  LogDrawCall(FontCall{LoggedFontOf(font)});
  if (DrawContext* context = CurrentDrawContext()) context->SelectFont(font);
}

void DrawTextLine(const String& text, int x, int y, float alignX, float alignY) {
  LogDrawCall(TextCall{text, x, y, alignX, alignY});
  if (DrawContext* context = CurrentDrawContext()) {
    context->DrawText(text, static_cast<float>(x), static_cast<float>(y), alignX, alignY);
  }
}
