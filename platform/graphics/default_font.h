#pragma once
// The platform's own font, for text drawn while no font is selected: the
// characters 32 to 126 in cells of 6 x 8 pixels, white on transparent, made
// from a bitmap table in code (no data file).
//
// The canvas makes it when it opens and drops it when it closes, so that its
// picture's texture always belongs to the open canvas.

#include "platform/graphics/font.h"

c_Font* MakeDefaultFont();

// The font made by the open canvas; null without a canvas.
c_Font* DefaultFont();
void OpenDefaultFont();
void CloseDefaultFont();
