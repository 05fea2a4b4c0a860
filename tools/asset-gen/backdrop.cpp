/*
 * Paints the backdrop row by row. Each row gets one colour from the sky-or-floor gradient, plus a
 * violet glow that peaks at the horizon. Each pixel in the row is then dimmed by its distance from
 * the centre column. Every step samples at pixel centres, offset by 0.5.
 */
#include "tools/asset-gen/backdrop.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kHorizonY = 300.0f;

Colour Mix(Colour from, Colour to, float amount) {
  return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
          from.blue + (to.blue - from.blue) * amount};
}

Colour FromBytes(float red, float green, float blue) { return {red / 255.0f, green / 255.0f, blue / 255.0f}; }

// Above the horizon the mix runs on t squared, so the sky stays near the top colour longer: at y
// 150 it is only a quarter of the way to the horizon colour. Below the horizon it runs linearly to
// the bottom colour at y 480.
Colour SkyOrFloor(float y) {
  const Colour top = FromBytes(5, 3, 20);
  const Colour horizon = FromBytes(34, 14, 66);
  const Colour bottom = FromBytes(8, 4, 26);
  if (y < kHorizonY) {
    const float t = y / kHorizonY;
    return Mix(top, horizon, t * t);
  }
  return Mix(horizon, bottom, (y - kHorizonY) / (kHeight - kHorizonY));
}

// A bell around the horizon built from a rational curve (no exp needed).
float HorizonGlow(float y) {
  // At 22 pixels from the horizon the glow is 1 / (1 + 1) = 0.5.
  const float d = (y - kHorizonY) / 22.0f;
  return 1.0f / (1.0f + d * d);
}

}  // namespace

RgbaImage MakeBackdrop() {
  const Colour glow = FromBytes(30, 10, 44);
  RgbaImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    Colour row = SkyOrFloor(cy);
    const float g = HorizonGlow(cy);
    row = {row.red + glow.red * g, row.green + glow.green * g, row.blue + glow.blue * g};
    for (int x = 0; x < kWidth; ++x) {
      const float side = (static_cast<float>(x) + 0.5f - kWidth / 2.0f) / (kWidth / 2.0f);
      // shade is 1 at the centre column and 0.7 at either edge, where side reaches ±1.
      const float shade = 1.0f - 0.3f * side * side;
      image.Set(x, y, {row.red * shade, row.green * shade, row.blue * shade}, 1.0f);
    }
  }
  return image;
}
