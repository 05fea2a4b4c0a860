/*
 * Marks the page array, every page in it and every glyph for the collector.
 */
#include "platform/graphics/font.h"

void c_Font::MarkReferences() const {
  MarkReference(pages);
  if (pages) {
    for (int i = 0; i < pages->Length(); ++i) MarkReference((*pages)[i]);
  }
  for (const auto& entry : glyphs) MarkReference(entry.second);
}
