/*
 * Scatters the stars of one layer from its seeded Random, then paints each star over the strip in
 * turn with Blend, so overlapping halos composite. A star's light is a solid core disc plus a halo
 * that fades out at three radii. Glinting stars also get two thin arms reaching five radii. Each
 * pixel averages that light over a 4 x 4 grid of sample points.
 */
#include "tools/asset-gen/star_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/asset-gen/random.h"

namespace {

constexpr int kSubsamples = 4;

struct StarLayer {
  int count;
  float minRadius;
  float maxRadius;
  float minBrightness;
  float maxBrightness;
  int glintInEvery;  // 0: no glints
  std::uint64_t seed;
};

float Ramp(float value) { return std::max(0.0f, value); }

// Light of the star at an offset from its centre, before brightness.
float Light(const Star& star, float dx, float dy) {
  const float d = std::sqrt(dx * dx + dy * dy);
  const float core = d <= star.radius ? 1.0f : 0.0f;
  // The fade is squared: at radius 1 and distance 1.5 the halo adds 0.3 * 0.5 * 0.5 = 0.075.
  const float haloFade = Ramp(1.0f - d / (3.0f * star.radius));
  float light = core + 0.3f * haloFade * haloFade;
  if (star.glint) {
    const float arm = 5.0f * star.radius;
    // Each arm fades to nothing 0.7 pixels either side of its axis.
    light += 0.6f * Ramp(1.0f - std::fabs(dx) / arm) * Ramp(1.0f - std::fabs(dy) / 0.7f);
    light += 0.6f * Ramp(1.0f - std::fabs(dy) / arm) * Ramp(1.0f - std::fabs(dx) / 0.7f);
  }
  return std::min(1.0f, light);
}

float PixelCoverage(const Star& star, int px, int py) {
  float sum = 0.0f;
  for (int sy = 0; sy < kSubsamples; ++sy) {
    for (int sx = 0; sx < kSubsamples; ++sx) {
      // Sample points sit at 0.125, 0.375, 0.625 and 0.875 across the pixel.
      const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSubsamples;
      const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSubsamples;
      sum += Light(star, x - star.x, y - star.y);
    }
  }
  return star.brightness * sum / (kSubsamples * kSubsamples);
}

Colour PickTint(Random& random) {
  switch (random.Below(4)) {
    case 0:
      return {0.80f, 0.88f, 1.0f};  // bluish
    case 1:
      return {1.0f, 0.92f, 0.80f};  // warm
    // Results other than 0 and 1 give white.
    default:
      return {1.0f, 1.0f, 1.0f};
  }
}

std::vector<Star> ScatterStars(const StarLayer& layer) {
  Random random(layer.seed);
  std::vector<Star> stars;
  for (int i = 0; i < layer.count; ++i) {
    Star star{};
    star.radius = random.Uniform(layer.minRadius, layer.maxRadius);
    star.brightness = random.Uniform(layer.minBrightness, layer.maxBrightness);
    star.tint = PickTint(random);
    star.glint = layer.glintInEvery > 0 && random.Below(layer.glintInEvery) == 0;
    // The margin keeps the star's whole reach inside the rows. x needs no margin because drawing
    // wraps sideways.
    const float margin = static_cast<float>(StarReach(star));
    star.x = random.Uniform(0.0f, static_cast<float>(kStripWidth));
    star.y = random.Uniform(margin, static_cast<float>(kStripHeight) - margin);
    stars.push_back(star);
  }
  return stars;
}

}  // namespace

int StarReach(const Star& star) {
  const float extent = star.glint ? 5.0f * star.radius : 3.0f * star.radius;
  // Radius 1.7 with a glint gives 8.5, which rounds up to 9, plus 1 gives 10.
  return static_cast<int>(std::ceil(extent)) + 1;
}

RgbaImage DrawStarStrip(const std::vector<Star>& stars) {
  RgbaImage image(kStripWidth, kStripHeight);
  for (const Star& star : stars) {
    const int reach = StarReach(star);
    const int cx = static_cast<int>(std::floor(star.x));
    const int cy = static_cast<int>(std::floor(star.y));
    for (int py = cy - reach; py <= cy + reach; ++py) {
      for (int px = cx - reach; px <= cx + reach; ++px) {
        // Brings columns past either edge round to the other side: px = -3 becomes 637.
        const int wrapped = ((px % kStripWidth) + kStripWidth) % kStripWidth;
        // Rows are not wrapped, and Blend drops rows outside the strip.
        image.Blend(wrapped, py, star.tint, PixelCoverage(star, px, py));
      }
    }
  }
  return image;
}

// 46 stars of radius 0.9 to 1.7 and brightness 0.75 to 1, with a glint where Below(4) gives 0.
RgbaImage MakeFastStars() { return DrawStarStrip(ScatterStars({46, 0.9f, 1.7f, 0.75f, 1.0f, 4, 0x57A125u})); }

// 120 faint stars of radius 0.45 to 0.8, with no glints.
RgbaImage MakeSlowStars() { return DrawStarStrip(ScatterStars({120, 0.45f, 0.8f, 0.3f, 0.6f, 0, 0x57A126u})); }
