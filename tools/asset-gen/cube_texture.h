#pragma once

#include "tools/asset-gen/rgba_image.h"

// "cubetex.png": 64 x 64 opaque checker of 8-pixel squares, violet and lilac,
// each square with a darker rim.
RgbaImage MakeCubeTexture();
