#pragma once
// Bitmap fonts, and text drawing.
//
//   c_Font* small = LoadFontStrip(MakeString("fonti.png"), 91, 32);   // strip_font.h
//   SelectFont(small);                      // null selects the default font
//   DrawTextLine(MakeString("hi"), 0, 20, 0, 0);
//
// The default font is built into the platform and covers the characters 32 to
// 126. The selected font belongs to the open canvas: a new canvas starts with
// the default font.

#include <map>

#include "platform/graphics/picture.h"
#include "platform/runtime/array.h"

class c_Glyph : public Object {
 public:
  int page = 0;
  int code = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  int xOffset = 0;
  int yOffset = 0;
};

class c_Font : public Object {
 public:
  void MarkReferences() const override;

  Array<c_Image*>* pages = nullptr;
  int pageCount = 0;
  int firstChar = 0;
  float height = 0;
  std::map<int, c_Glyph*> glyphs;  // keyed by character code
};

void SelectFont(c_Font* font);
// With both alignments 0, x is the left edge and y the top of the line; a
// character without a glyph is skipped without advance.
void DrawTextLine(const String& text, int x, int y, float alignX, float alignY);
