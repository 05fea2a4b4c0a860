/*
 * Decodes PNG bytes through stb_image into 8-bit RGBA, then premultiplies each pixel's colour by
 * its alpha in place.
 */
#include "platform/picture_decoding.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool HasPngSignature(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + 8, bytes.begin());
}

unsigned char Premultiply(unsigned char component, unsigned char alpha) {
  // This rounds to nearest: component 255 with alpha 128 gives (32640 + 127) / 255 = 128.
  return static_cast<unsigned char>((component * alpha + 127) / 255);
}

struct StbiFree {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<PicturePixels> DecodePicture(const std::vector<unsigned char>& bytes) {
  // Inputs longer than INT_MAX could not be passed to stb_image, which takes an int length; the
  // signature test rejects anything that is not PNG before decoding.
  if (!HasPngSignature(bytes) || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  std::unique_ptr<unsigned char, StbiFree> decoded(stbi_load_from_memory(
      bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile, STBI_rgb_alpha));
  if (!decoded || width <= 0 || height <= 0) return std::nullopt;

  PicturePixels pixels;
  pixels.width = width;
  pixels.height = height;
  // Asking for STBI_rgb_alpha makes the buffer four bytes per pixel, whatever the file holds.
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  pixels.rgba.assign(decoded.get(), decoded.get() + size);
  for (size_t i = 0; i < size; i += 4) {
    const unsigned char alpha = pixels.rgba[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels.rgba[i + c] = Premultiply(pixels.rgba[i + c], alpha);
  }
  return pixels;
}
