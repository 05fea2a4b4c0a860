#pragma once
// One line of a frame trace per draw call. Positions are printed as the bits
// of their floats, so two builds agree only when they computed the same values.

#include <string>

#include "platform/draw_recording.h"

class c_Font;

// The fonts a trace names "small" and "big"; a null font prints as "default".
struct TraceFonts {
  const c_Font* small;
  const c_Font* big;
};

// Appends the call's line, with its newline, to out.
void AppendDrawCall(std::string& out, const DrawCall& call, const TraceFonts& fonts);
