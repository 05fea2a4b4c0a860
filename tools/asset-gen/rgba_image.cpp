/*
 * Holds a picture as premultiplied float RGBA that Set and Blend paint, and turns it into
 * straight-alpha bytes only in EncodeStraight. Pixel (x, y) starts at float (y * width + x) * 4.
 * Set and Blend ignore coordinates outside the picture, but Alpha does no check, so its caller
 * must stay inside.
 */
#include "tools/asset-gen/rgba_image.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

// 4 x 4 Bayer thresholds, centred in each step so that the mean shift is zero.
float DitherThreshold(int x, int y) {
  static const int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // For x = 5, y = 2 this picks kOrder[2][1] = 11, which gives a threshold of 11.5 / 16 = 0.71875.
  return (static_cast<float>(kOrder[y & 3][x & 3]) + 0.5f) / 16.0f;
}

unsigned char Quantize(float unit, float threshold) {
  // A threshold of 0.5 rounds to nearest: 0.25 gives floor(63.75 + 0.5) = 64.
  const float level = std::floor(Clamp01(unit) * 255.0f + threshold);
  return static_cast<unsigned char>(std::min(255.0f, level));
}

}  // namespace

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void RgbaImage::Blend(int x, int y, Colour colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = Clamp01(coverage);
  float* pixel = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  // Unlike Set, colour is not clamped here. Coverage 0.5 over alpha 0.5 yields alpha 0.5 + 0.25 =
  // 0.75.
  const float keep = 1.0f - a;
  pixel[0] = colour.red * a + pixel[0] * keep;
  pixel[1] = colour.green * a + pixel[1] * keep;
  pixel[2] = colour.blue * a + pixel[2] * keep;
  pixel[3] = a + pixel[3] * keep;
}

void RgbaImage::Set(int x, int y, Colour colour, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = Clamp01(alpha);
  float* pixel = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  pixel[0] = Clamp01(colour.red) * a;
  pixel[1] = Clamp01(colour.green) * a;
  pixel[2] = Clamp01(colour.blue) * a;
  pixel[3] = a;
}

float RgbaImage::Alpha(int x, int y) const { return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3]; }

std::vector<unsigned char> RgbaImage::EncodeStraight(bool dither) const {
  std::vector<unsigned char> bytes(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t at = (static_cast<size_t>(y) * width_ + x) * 4;
      const float threshold = dither ? DitherThreshold(x, y) : 0.5f;
      const unsigned char alpha = Quantize(pixels_[at + 3], threshold);
      bytes[at + 3] = alpha;
      // A fully transparent pixel keeps black rather than an undefined colour.
      if (alpha == 0) continue;
      // Dividing by the float alpha recovers straight colour, and all four bytes of a pixel use
      // the same threshold.
      for (int c = 0; c < 3; ++c) bytes[at + c] = Quantize(pixels_[at + c] / pixels_[at + 3], threshold);
    }
  }
  return bytes;
}
