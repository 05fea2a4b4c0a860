// The intro lays star strips 640 pixels apart, so a star at one side edge must
// continue at the other or the seam shows as cut stars.

#include "tools/asset-gen/star_strip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct EdgeCase {
  const char* what;
  float x;         // a pixel centre at the edge
  int inside;      // the neighbour on the star's own side
  int acrossSeam;  // the neighbour across the seam
};

TEST(StarStrip, LightCrossingASideEdgeContinuesAtTheOtherSide) {
  const EdgeCase kCases[] = {
      {"right edge", kStripWidth - 0.5f, kStripWidth - 2, 0},
      {"left edge", 0.5f, 1, kStripWidth - 1},
  };
  for (const EdgeCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const Star star = {c.x, 80.5f, 1.5f, 1.0f, {1.0f, 1.0f, 1.0f}, true};
    const RgbaImage strip = DrawStarStrip({star});
    for (int y = 80 - StarReach(star); y <= 80 + StarReach(star); ++y) {
      EXPECT_NEAR(strip.Alpha(c.acrossSeam, y), strip.Alpha(c.inside, y), 1e-5f) << "row " << y;
    }
    EXPECT_GT(strip.Alpha(c.acrossSeam, 80), 0.0f);
  }
}

}  // namespace
