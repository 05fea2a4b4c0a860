/*
 * Fills a 64 x 64 checker in which a square's parity picks lilac or violet. The first row and
 * column of each square are darkened to 70%, so the rim shows only on each square's top and left
 * edges; for example, pixel (8, 0) is lilac and on the rim.
 */
#include "tools/asset-gen/cube_texture.h"

RgbaImage MakeCubeTexture() {
  constexpr int kSize = 64;
  constexpr int kSquare = 8;
  const Colour dark = {90.0f / 255, 40.0f / 255, 160.0f / 255};
  const Colour light = {220.0f / 255, 200.0f / 255, 255.0f / 255};
  RgbaImage image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool odd = ((x / kSquare) + (y / kSquare)) % 2 != 0;
      const bool rim = x % kSquare == 0 || y % kSquare == 0;
      Colour c = odd ? light : dark;
      if (rim) c = {c.red * 0.7f, c.green * 0.7f, c.blue * 0.7f};
      image.Set(x, y, c, 1.0f);
    }
  }
  return image;
}
