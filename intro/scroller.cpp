#include "intro/intro_state.h"
#include "intro/render_steps.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/numeric.h"

void DrawScroller() {
  // One pass more than there are characters: the last draws nothing but still
  // moves the wave on, which the next frame's first character rides on.
  const int length = StringLength(scrollText);
  for (int i = 0; i <= length; ++i) {
    SetDrawColor(255, 255, 255);
    SelectFont(smallFont);
    SetDrawAlpha(1.0f);
    const float wave = scrollWave;
    const int y = static_cast<int>((wave + wave) + scrollBaseY);
    const int x = static_cast<int>(static_cast<float>(scrollX + 18 * i) + wave);
    DrawTextLine(SliceString(scrollText, i, i + 1), x, y, 0, 0);
    SetDrawColor(255, 255, 255);
    SetDrawAlpha(0.2f);
    scrollWave = 8.0f * SineDegrees(static_cast<float>(scrollX + 40 * i));
  }
}
