#include "intro/intro_state.h"
#include "intro/render_steps.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/numeric.h"

namespace {

// Shows the ball at a place that holds "1" and hides it (still drawn) at "0".
void SetCellAlpha(const String& place) {
  if (StringsEqual(place, MakeString("1"))) SetDrawAlpha(0.4f);
  if (StringsEqual(place, MakeString("0"))) SetDrawAlpha(0.0f);
}

}  // namespace

void DrawBallGrid() {
  if (flipSide == 2) flipSide = 0;
  const bool backSide = flipSide != 0;

  const float sine = SineDegrees(static_cast<float>(flipAngle));
  const float cosine = CosineDegrees(static_cast<float>(flipAngle));
  const float tilt = SineDegrees(32.0f);

  for (int r = 0; r < 6; ++r) {
    const float rowF = static_cast<float>(r);
    for (int step = 0; step < 6; ++step) {
      // The back side walks each row from its last column so that it turns the
      // mirrored letter back to the way it is stored.
      const int c = backSide ? 5 - step : step;
      const int index = 36 * letterPage + 6 * r + c;
      SetCellAlpha(SliceString(letterBits, index, index + 1));

      const float column = static_cast<float>(64 * c);
      const float x = backSide ? (256.0f + 256.0f * sine - column * cosine) - 16.0f * rowF * sine
                               : (256.0f - 256.0f * sine + column * cosine) + 16.0f * rowF * sine;
      const float ballY = 112.0f + 64.0f * tilt * rowF;
      const float shadowY = 496.0f - 64.0f * tilt * rowF;
      DrawPicture(ballImage, x, ballY);
      DrawPicture(ballShadowImage, x, shadowY);
    }
  }

  if (flipAngle == 180) {
    flipSide = flipSide + 1;
    letterPage = letterPage + 1;
  }
  if (letterPage == 3) letterPage = 0;
}
