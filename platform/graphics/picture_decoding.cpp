#include "platform/graphics/picture_decoding.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool HasPngSignature(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + 8, bytes.begin());
}

uint32_t BigEndian32(const unsigned char* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// CRC-32 as PNG and zlib use it (reflected polynomial 0xEDB88320).
uint32_t Crc32(const unsigned char* data, size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

bool IsTakenSize(uint32_t width, uint32_t height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         uint64_t{width} * height <= kMaxPicturePixels;
}

// The chunks from the signature to IEND: IHDR first with a size we take, each
// chunk inside the file with its CRC right. The decoder trusts lengths and
// sizes (it asks for memory by them) and skips CRCs, so this goes first.
bool HasSoundChunks(const std::vector<unsigned char>& bytes) {
  size_t at = sizeof kPngSignature;
  for (bool first = true;; first = false) {
    if (bytes.size() - at < 12) return false;
    const uint32_t length = BigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const unsigned char* type = &bytes[at + 4];
    const unsigned char* data = &bytes[at + 8];
    if (Crc32(type, 4 + size_t{length}) != BigEndian32(data + length)) return false;
    if (first &&
        (!std::equal(type, type + 4, "IHDR") || length != 13 || !IsTakenSize(BigEndian32(data), BigEndian32(data + 4))))
      return false;
    if (std::equal(type, type + 4, "IEND")) return true;
    at += 12 + size_t{length};
  }
}

unsigned char Premultiply(unsigned char component, unsigned char alpha) {
  return static_cast<unsigned char>((component * alpha + 127) / 255);
}

struct StbiFree {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<PicturePixels> DecodePicture(const std::vector<unsigned char>& bytes) {
  if (!HasPngSignature(bytes) || bytes.size() > static_cast<size_t>(INT_MAX) || !HasSoundChunks(bytes))
    return std::nullopt;
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  std::unique_ptr<unsigned char, StbiFree> decoded(stbi_load_from_memory(
      bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile, STBI_rgb_alpha));
  if (!decoded || width <= 0 || height <= 0) return std::nullopt;

  PicturePixels pixels;
  pixels.width = width;
  pixels.height = height;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  pixels.rgba.assign(decoded.get(), decoded.get() + size);
  for (size_t i = 0; i < size; i += 4) {
    const unsigned char alpha = pixels.rgba[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels.rgba[i + c] = Premultiply(pixels.rgba[i + c], alpha);
  }
  return pixels;
}
