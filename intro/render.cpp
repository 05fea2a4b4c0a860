/*
 * Draws one frame in the order render_steps.h lists, with the scanline picture drawn last.
 */
#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "intro/render_steps.h"
#include "platform/graphics/graphics.h"

int c_MyApp::Render() {
  // Set at the start of each frame, before the scroller reads it as its base line.
  scrollBaseY = 240.0f;
  DrawBackdrop();
  DrawStarStrips();
  DrawScroller();
  AdvanceFloorAndFlip();
  DrawFloor();
  DrawBallGrid();
  DrawInfoTexts();
  DrawPicture(scanlinesImage, 0.0f, 0.0f);
  return 0;
}
