#pragma once

#include <vector>

#include "tools/asset-gen/rgba_image.h"

// The picture as PNG bytes, RGBA with straight alpha; see RgbaImage::EncodeStraight.
std::vector<unsigned char> EncodePng(const RgbaImage& image, bool dither);
