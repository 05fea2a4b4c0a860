#include "intro/intro_state.h"
#include "intro/render_steps.h"
#include "platform/graphics/graphics.h"

void AdvanceFloorAndFlip() {
  floorScroll = floorScroll + 1;
  if (floorScroll > 32) floorScroll = 0;
  flipAngle = flipAngle + 4;
  if (flipAngle > 180) flipAngle = 0;
}

void DrawFloor() {
  // No alpha of its own: the floor shows at whatever the scroller left.
  for (int e = 1; e <= 993; e += 32) {
    SetDrawColor(0, 128 + e / 16, 255 - e / 32);
    DrawLineSegment(320 - e / 2, 300, 320 - e, 480);
    DrawLineSegment(320 + e / 2, 300, 320 + e, 480);
    const int y = 300 + e / 2 + floorScroll;
    DrawLineSegment(0, y, 640, y);
  }
  SetDrawColor(255, 255, 255);
}
