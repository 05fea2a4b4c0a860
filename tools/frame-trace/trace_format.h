#pragma once
// One line of a frame trace per draw call. Positions are printed as the bits
// of their floats, so two builds agree only when they computed the same values.

#include <string>

#include "platform/graphics/draw_recording.h"

// The fonts a trace names "small" and "big"; the default font prints as
// "default", any other as "other".
struct TraceFonts {
  LoggedFont small;
  LoggedFont big;
};

// Appends the call's line, with its newline, to out.
void AppendDrawCall(std::string& out, const DrawCall& call, const TraceFonts& fonts);
