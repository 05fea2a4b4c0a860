#include "platform/graphics/picture_decoding.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>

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

// What the decoder reads of the chunks up to IEND.
struct PngChunks {
  uint32_t width = 0;
  uint32_t height = 0;
  unsigned char bitDepth = 0;
  unsigned char colourType = 0;
  bool interlaced = false;
  std::vector<unsigned char> imageData;  // the IDAT chunks' data, one after another
  bool imageDataIsBareDeflate = false;   // Apple's CgBI form: no zlib header
};

// The chunks from the signature to IEND: IHDR first with a size we take, each
// chunk inside the file with its CRC right. The decoder trusts lengths and
// sizes (it asks for memory by them) and skips CRCs, so this goes first, and
// gathers what bounds the image data.
std::optional<PngChunks> ReadSoundChunks(const std::vector<unsigned char>& bytes) {
  PngChunks chunks;
  size_t at = sizeof kPngSignature;
  for (bool first = true;; first = false) {
    if (bytes.size() - at < 12) return std::nullopt;
    const uint32_t length = BigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const unsigned char* type = &bytes[at + 4];
    const unsigned char* data = &bytes[at + 8];
    const auto isType = [type](const char* name) { return std::equal(type, type + 4, name); };
    if (Crc32(type, 4 + size_t{length}) != BigEndian32(data + length)) return std::nullopt;
    if (first) {
      if (!isType("IHDR") || length != 13) return std::nullopt;
      chunks.width = BigEndian32(data);
      chunks.height = BigEndian32(data + 4);
      chunks.bitDepth = data[8];
      chunks.colourType = data[9];
      chunks.interlaced = data[12] != 0;
      if (!IsTakenSize(chunks.width, chunks.height)) return std::nullopt;
    }
    if (isType("IDAT")) chunks.imageData.insert(chunks.imageData.end(), data, data + length);
    if (isType("CgBI")) chunks.imageDataIsBareDeflate = true;
    if (isType("IEND")) return chunks;
    at += 12 + size_t{length};
  }
}

// Samples per pixel as stored: a palette index is one.
int SamplesPerPixel(unsigned char colourType) {
  switch (colourType) {
    case 0:  // grey
    case 3:  // palette
      return 1;
    case 4:  // grey and alpha
      return 2;
    case 2:  // RGB
      return 3;
    case 6:  // RGBA
      return 4;
    default:
      return 0;
  }
}

// A bit depth and a colour type, each one that PNG has (stb_image refuses any
// other depth or type), so that the image data a header allows stays below 2 GiB.
bool HasKnownForm(const PngChunks& chunks) {
  const unsigned char depth = chunks.bitDepth;
  return (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16) &&
         SamplesPerPixel(chunks.colourType) > 0;
}

// The image data a header allows: each row of each pass (Adam7's seven, or the
// whole picture) is a filter byte and its samples packed into whole bytes. A
// pass without a row or a column has no bytes at all.
uint64_t ImageDataBytes(const PngChunks& chunks) {
  struct Pass {
    uint32_t left, top, across, down;  // the first pixel's column and row, the steps between pixels
  };
  static constexpr Pass kWhole = {0, 0, 1, 1};
  static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  const auto pixelsAlong = [](uint32_t side, uint32_t first, uint32_t step) -> uint64_t {
    return side <= first ? 0 : (side - first + step - 1) / step;
  };
  const uint64_t bitsPerPixel = uint64_t{chunks.bitDepth} * SamplesPerPixel(chunks.colourType);
  const Pass* passes = chunks.interlaced ? kAdam7 : &kWhole;
  const size_t passCount = chunks.interlaced ? std::size(kAdam7) : 1;
  uint64_t bytes = 0;
  for (size_t i = 0; i < passCount; ++i) {
    const uint64_t columns = pixelsAlong(chunks.width, passes[i].left, passes[i].across);
    const uint64_t rows = pixelsAlong(chunks.height, passes[i].top, passes[i].down);
    if (columns > 0) bytes += rows * (1 + (columns * bitsPerPixel + 7) / 8);
  }
  return bytes;
}

// Inflates into a buffer of `limit` bytes, which stb_image does not grow: a
// stream that would overflow it fails, and so does a buffer that memory cannot
// hold. Left uninitialised, the buffer costs only the pages the stream fills.
bool InflatesWithin(const PngChunks& chunks, uint64_t limit) {
  const std::unique_ptr<char[]> inflated(new (std::nothrow) char[limit]);
  if (!inflated) return false;
  const auto inflate = chunks.imageDataIsBareDeflate ? stbi_zlib_decode_noheader_buffer : stbi_zlib_decode_buffer;
  return inflate(inflated.get(), static_cast<int>(limit), reinterpret_cast<const char*>(chunks.imageData.data()),
                 static_cast<int>(chunks.imageData.size())) >= 0;
}

unsigned char Premultiply(unsigned char component, unsigned char alpha) {
  return static_cast<unsigned char>((component * alpha + 127) / 255);
}

struct StbiFree {
  void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<PicturePixels> DecodePicture(const std::vector<unsigned char>& bytes) {
  if (!HasPngSignature(bytes) || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const std::optional<PngChunks> chunks = ReadSoundChunks(bytes);
  // stb_image takes any amount of image data beyond what the picture needs,
  // and grows its buffer for all of it: a few megabytes may inflate to gigabytes.
  if (!chunks || !HasKnownForm(*chunks) || !InflatesWithin(*chunks, ImageDataBytes(*chunks))) return std::nullopt;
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
