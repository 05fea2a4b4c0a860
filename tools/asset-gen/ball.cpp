/*
 * Renders the ball by sampling a 4 x 4 grid in each pixel. Points inside the unit disc get a lit
 * sphere colour, and the pixel's colour is the average over those points only. The share of points
 * inside becomes the pixel's alpha, so colour stays straight and not premultiplied. The shadow is
 * an ellipse computed per pixel centre at the same 32-pixel width.
 */
#include "tools/asset-gen/ball.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubsamples = 4;

struct Vector {
  float x;
  float y;
  float z;
};

float Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector Normalized(Vector v) {
  const float length = std::sqrt(Dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

// Light from the upper left, in front; the viewer looks along -z.
const Vector kLight = Normalized({-0.55f, -0.65f, 0.75f});
// The half vector between the light and the direction toward the viewer, +z, used for the specular
// highlight.
const Vector kHalfway = Normalized({kLight.x, kLight.y, kLight.z + 1.0f});

struct Shade {
  Colour colour;
  float coverage;
};

// A light warm gold: the grid draws it at alpha 0.4, so it must be bright to
// stand apart from the blue floor and the violet sky.
Colour LitSurface(float nx, float ny) {
  // The normal's z follows from x² + y² + z² = 1; the max keeps points on the disc edge from
  // taking the square root of a tiny negative.
  const Vector normal = {nx, ny, std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny))};
  const float diffuse = std::max(0.0f, Dot(normal, kLight));
  float specular = std::max(0.0f, Dot(normal, kHalfway));
  for (int i = 0; i < 5; ++i) specular *= specular;  // power 32
  // 0.4 is the floor for parts facing away from the light; full diffuse gives 1.15, which the min
  // below clamps to 1 per channel.
  const float light = 0.4f + 0.75f * diffuse;
  const Colour base = {1.0f, 0.76f, 0.34f};
  return {std::min(1.0f, base.red * light + specular), std::min(1.0f, base.green * light + specular),
          std::min(1.0f, base.blue * light + specular)};
}

Shade BallPixel(int px, int py) {
  const float radius = kBallSize / 2.0f;
  Colour sum = {0.0f, 0.0f, 0.0f};
  int inside = 0;
  for (int sy = 0; sy < kSubsamples; ++sy) {
    for (int sx = 0; sx < kSubsamples; ++sx) {
      // Subsample centres sit at (s + 0.5) / 4 inside the pixel, then are shifted and scaled so
      // that the disc becomes the unit circle: pixel 0, subsample 0 gives (0.125 - 16) / 16 ≈
      // -0.99.
      const float nx = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSubsamples - radius) / radius;
      const float ny = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSubsamples - radius) / radius;
      if (nx * nx + ny * ny > 1.0f) continue;
      const Colour c = LitSurface(nx, ny);
      sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
      ++inside;
    }
  }
  // A pixel with no subsample inside the disc is fully transparent black.
  if (inside == 0) return {{0.0f, 0.0f, 0.0f}, 0.0f};
  const float n = static_cast<float>(inside);
  // Example: 8 of 16 subsamples inside gives alpha 0.5, with the average colour of those 8.
  return {{sum.red / n, sum.green / n, sum.blue / n}, n / (kSubsamples * kSubsamples)};
}

}  // namespace

RgbaImage MakeBall() {
  RgbaImage image(kBallSize, kBallSize);
  for (int y = 0; y < kBallSize; ++y) {
    for (int x = 0; x < kBallSize; ++x) {
      const Shade shade = BallPixel(x, y);
      image.Set(x, y, shade.colour, shade.coverage);
    }
  }
  return image;
}

RgbaImage MakeBallShadow() {
  RgbaImage image(kBallSize, kShadowHeight);
  const float rx = kBallSize / 2.0f;
  const float ry = kShadowHeight / 2.0f;
  for (int y = 0; y < kShadowHeight; ++y) {
    for (int x = 0; x < kBallSize; ++x) {
      const float ex = (static_cast<float>(x) + 0.5f - rx) / rx;
      const float ey = (static_cast<float>(y) + 0.5f - ry) / ry;
      const float q = std::max(0.0f, 1.0f - (ex * ex + ey * ey));
      // Alpha is 0.8 q^1.5: about 0.8 at the centre, falling smoothly to 0 on the ellipse's rim
      // and staying 0 outside, where q is clamped.
      image.Set(x, y, {0.02f, 0.0f, 0.06f}, 0.8f * q * std::sqrt(q));
    }
  }
  return image;
}
