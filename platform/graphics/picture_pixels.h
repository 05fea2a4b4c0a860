#pragma once
// Pixels in memory, and the pictures made from them: the PNG loader's and the
// default font's.

#include <vector>

#include "platform/graphics/graphics.h"

// 8-bit RGBA, rows top to bottom, alpha premultiplied.
struct PicturePixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // width * height * 4 bytes
};

// A picture named name holding pixels; its GL texture is made as soon as a
// canvas exists (now, or at its first draw).
c_Image* MakePicture(const String& name, PicturePixels pixels);
