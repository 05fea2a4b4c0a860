#pragma once
// The platform's own font, for text drawn while no font is selected: the
// characters 32 to 126 in cells of 6 x 8 pixels, white on transparent, made
// from a bitmap table in code (no data file). Each canvas makes its own when
// it opens (open_canvas.h).

#include "platform/graphics/font.h"

c_Font* MakeDefaultFont();
