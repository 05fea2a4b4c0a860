#pragma once

#include "tools/asset-gen/rgba_image.h"

// "scanlines.png": 640 x 480, transparent, every odd row black at alpha 0.25;
// drawn last over the whole frame.
RgbaImage MakeScanlines();
