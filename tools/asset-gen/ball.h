#pragma once
// The ball of the letter grid and its shadow. The grid sets balls 64 pixels
// apart in a row and 33.9 pixels apart between rows, draws them at alpha 0.4
// and lays each shadow below the floor horizon at the ball's x, so both
// pictures share one width.

#include "tools/asset-gen/rgba_image.h"

constexpr int kBallSize = 32;
constexpr int kShadowHeight = 12;

// "ball.png": a lit sphere, antialiased, transparent outside the disc.
RgbaImage MakeBall();
// "ball_shadow.png": a soft, dark, flattened ellipse.
RgbaImage MakeBallShadow();
