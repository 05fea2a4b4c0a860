/*
 * Builds a one-page font from a strip picture: each glyph is an equal-width, full-height cell
 * advancing by its own width.
 */
#include "platform/graphics/strip_font.h"

#include "platform/graphics/picture.h"

c_Font* MakeStripFont(c_Image* strip, int glyphCount, int firstChar) {
  if (!strip || glyphCount < 1) return nullptr;
  const int width = strip->Width();
  const int height = strip->Height();
  // Example: a strip 760 wide with 95 glyphs gives cells of 8, while a strip narrower than
  // glyphCount gives 0 and so no font.
  const int cellWidth = width / glyphCount;
  if (cellWidth == 0) return nullptr;
  // This is at least glyphCount, since cellWidth is at most W / glyphCount, so every glyph sits in
  // row 0.
  const int perRow = width / cellWidth;

  c_Font* font = AllocateObject<c_Font>();
  font->pages = AllocateObject<Array<c_Image*>>(1);
  (*font->pages)[0] = strip;
  font->pageCount = 1;
  font->firstChar = firstChar;
  font->height = static_cast<float>(height);
  for (int i = 0; i < glyphCount; ++i) {
    c_Glyph* glyph = AllocateObject<c_Glyph>();
    glyph->page = 0;
    glyph->code = firstChar + i;
    glyph->x = (i % perRow) * cellWidth;
    glyph->y = (i / perRow) * height;
    glyph->width = cellWidth;
    glyph->height = height;
    glyph->advance = cellWidth;
    glyph->xOffset = 0;
    glyph->yOffset = 0;
    font->glyphs[glyph->code] = glyph;
  }
  return font;
}

c_Font* LoadFontStrip(const String& path, int glyphCount, int firstChar) {
  return MakeStripFont(LoadPicture(path), glyphCount, firstChar);
}
