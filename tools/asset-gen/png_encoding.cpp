/*
 * Turns an RgbaImage into PNG bytes in memory. The image is flattened to straight-alpha RGBA
 * bytes, and stb_image_write compresses them. The library hands its output in pieces to
 * AppendBytes, which collects them in one vector.
 */
#include "tools/asset-gen/png_encoding.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(context);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

}  // namespace

std::vector<unsigned char> EncodePng(const RgbaImage& image, bool dither) {
  const std::vector<unsigned char> pixels = image.EncodeStraight(dither);
  std::vector<unsigned char> png;
  // Rows are tightly packed, so the stride is width * 4; a zero return means encoding failed and
  // becomes an exception.
  if (!stbi_write_png_to_func(AppendBytes, &png, image.Width(), image.Height(), 4, pixels.data(), image.Width() * 4)) {
    throw std::runtime_error("PNG encoding failed");
  }
  return png;
}
