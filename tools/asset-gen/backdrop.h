#pragma once

#include "tools/asset-gen/rgba_image.h"

// "back.png": 640 x 480, opaque. A deep blue-violet sky darkening upward, a
// soft violet glow on the floor horizon (y 300) and a darker floor below,
// dim at the sides; dark enough everywhere for white text.
RgbaImage MakeBackdrop();
