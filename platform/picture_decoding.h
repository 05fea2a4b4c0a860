#pragma once
// PNG decoding, a pure function from bytes to pixels so that tests and fuzzers
// need no files.
//
//   std::optional<PicturePixels> pixels = DecodePicture(bytes);
//
// Only PNG is accepted (the PNG signature is checked before decoding). Any
// depth, palette or grey form becomes 8-bit RGBA with alpha premultiplied:
// c' = round(c * a / 255). Anything that is not a complete, valid PNG gives
// nullopt.

#include <optional>
#include <vector>

#include "platform/picture_pixels.h"

std::optional<PicturePixels> DecodePicture(const std::vector<unsigned char>& bytes);
