#pragma once
// Pixels in memory: what the PNG decoder and the default font hand to a picture.

#include <vector>

// 8-bit RGBA, rows top to bottom, alpha premultiplied.
struct PicturePixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // width * height * 4 bytes
};
