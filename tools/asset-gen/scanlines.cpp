/*
 * Darkens every odd row of a blank 640 x 480 picture with black, whose alpha encodes to byte 64.
 */
#include "tools/asset-gen/scanlines.h"

RgbaImage MakeScanlines() {
  RgbaImage image(640, 480);
  for (int y = 1; y < image.Height(); y += 2) {
    for (int x = 0; x < image.Width(); ++x) image.Set(x, y, {0.0f, 0.0f, 0.0f}, 64.0f / 255.0f);
  }
  return image;
}
