#pragma once
// The two star strips, 640 x 160 on a transparent ground. The intro scrolls
// them sideways and lays copies 640 pixels apart, so each strip tiles: a star
// that crosses one side edge is continued at the other. Stars keep clear of
// the top and bottom edges, where the strip's band ends.

#include <vector>

#include "tools/asset-gen/rgba_image.h"

constexpr int kStripWidth = 640;
constexpr int kStripHeight = 160;

struct Star {
  float x;  // centre, pixels
  float y;
  float radius;      // of the bright core
  float brightness;  // 0 to 1
  Colour tint;
  bool glint;  // a small cross of light for the nearest stars
};

// Pixels the star's light reaches from its centre, in each direction.
int StarReach(const Star& star);

RgbaImage DrawStarStrip(const std::vector<Star>& stars);

// "stars.png": the fast, near layer: fewer, larger, brighter stars.
RgbaImage MakeFastStars();
// "stars2.png": the slow, far layer: many small, faint stars.
RgbaImage MakeSlowStars();
