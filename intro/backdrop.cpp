#include "intro/intro_state.h"
#include "intro/render_steps.h"
#include "platform/graphics/graphics.h"

void DrawBackdrop() {
  ClearScreen(0, 0, 0);
  DrawPicture(backgroundImage, 0, 0);
}

void DrawStarStrips() {
  starScroll = starScroll + 4;
  if (starScroll == 1280) starScroll = 0;

  // Copies 640 apart cover the window for every offset; the slow strip, at
  // half the offset, goes over the fast one.
  const int s = starScroll;
  for (const int x : {-s, 640 - s, 1280 - s}) DrawPictureRegion(starsImage, x, 136, 0, 0, 640, 160);
  const int h = s / 2;
  for (const int x : {-h, 640 - h}) DrawPictureRegion(stars2Image, x, 136, 0, 0, 640, 160);
}
