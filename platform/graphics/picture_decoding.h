#pragma once
// PNG decoding, a pure function from bytes to pixels so that tests and fuzzers
// need no files.
//
//   std::optional<PicturePixels> pixels = DecodePicture(bytes);
//
// Only PNG is accepted. Before decoding, the signature, every chunk up to
// IEND (inside the file, its CRC right) and the size in the header are
// checked, so that a picture too large to use costs nothing, and the image
// data is inflated into no more room than the header allows (per row of each
// pass, a filter byte and the packed samples), so that data inflating beyond
// the picture costs no more than the picture. Any depth, palette or grey form
// becomes 8-bit RGBA with alpha premultiplied: c' = round(c * a / 255).
// Anything that is not a complete, valid PNG of a size taken, or whose image
// data inflates beyond what its header allows, gives nullopt; bytes after IEND
// are ignored.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/picture_pixels.h"

// No side above 16384 (the largest texture common drivers take) and no more
// pixels than 4096 x 4096 (64 MiB of RGBA, 54 windows of 640 x 480).
constexpr uint32_t kMaxPictureSide = 16384;
constexpr uint64_t kMaxPicturePixels = uint64_t{4096} * 4096;

std::optional<PicturePixels> DecodePicture(const std::vector<unsigned char>& bytes);
