/*
 * Draws the two help lines at full alpha and the current song's title at half alpha, then sets the
 * alpha back to 1.
 */
#include "intro/intro_state.h"
#include "intro/render_steps.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"

void DrawInfoTexts() {
  SelectFont(smallFont);
  SetDrawAlpha(1.0f);
  DrawTextLine(MakeString("   press f1-f12 to select a song !"), 0, 20, 0.0f, 0.0f);
  DrawTextLine(MakeString("     ENTER = for reset current !"), 0, 40, 0.0f, 0.0f);
  SetDrawAlpha(0.5f);
  DrawTextLine(ConcatStrings(MakeString(" now playing... "), songTitle), 0, 420, 0.0f, 0.0f);
  SetDrawAlpha(1.0f);
}
