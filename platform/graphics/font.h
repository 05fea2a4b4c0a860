#pragma once
// Bitmap fonts: glyphs on picture pages, keyed by character code. Strip fonts
// (strip_font.h) and the default font (default_font.h) are made this way;
// SelectFont and DrawTextLine (graphics.h) draw with them.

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
