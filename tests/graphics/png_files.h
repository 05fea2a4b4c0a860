#pragma once
// PNG files made in the tests.

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace png_files {

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Rgba {
  int width;
  int height;
  std::vector<unsigned char> pixels;
};

inline Rgba SolidRgba(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  Rgba image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, a});
  return image;
}

// channels 1: grey (the red), 2: grey and alpha, 3: RGB, 4: RGBA.
inline std::vector<unsigned char> EncodePng(const Rgba& image, int channels = 4) {
  static const int kTaken[5][4] = {{}, {0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
  std::vector<unsigned char> source;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    for (int c = 0; c < channels; ++c) source.push_back(image.pixels[i + kTaken[channels][c]]);
  }
  std::vector<unsigned char> bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &bytes, image.width, image.height, channels, source.data(), image.width * channels);
  return bytes;
}

// Writes the picture as a PNG file into the folder and returns its path.
inline std::string WritePng(const TempFolder& folder, const std::string& name, const Rgba& image) {
  const std::vector<unsigned char> bytes = EncodePng(image);
  return folder.Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A black 8-bit grey PNG of any size, made in a moment: its one deflate block
// is a zero and then back-references of 258 zeros.
inline std::vector<unsigned char> BlackPngOfSize(uint32_t width, uint32_t height) {
  std::vector<unsigned char> deflate = {0x78, 0x01};
  uint32_t bits = 0;
  int count = 0;
  const auto put = [&](uint32_t value, int length) {  // least significant bit first
    bits |= value << count;
    for (count += length; count >= 8; count -= 8, bits >>= 8) deflate.push_back(static_cast<unsigned char>(bits));
  };
  const auto putCode = [&](uint32_t code, int length) {  // Huffman codes go most significant bit first
    for (int bit = length - 1; bit >= 0; --bit) put((code >> bit) & 1, 1);
  };
  const uint64_t rawBytes = uint64_t{height} * (1 + uint64_t{width});  // a filter byte before each row
  put(1, 1);                                                           // the last block,
  put(1, 2);                                                           // with the fixed codes
  uint64_t left = rawBytes;
  for (putCode(0x30, 8), --left; left >= 258; left -= 258) {
    putCode(0xC5, 8);  // length 258
    putCode(0, 5);     // distance 1
  }
  for (; left > 0; --left) putCode(0x30, 8);
  putCode(0, 7);  // end of block
  if (count > 0) deflate.push_back(static_cast<unsigned char>(bits));
  const uint32_t adler = static_cast<uint32_t>(rawBytes % 65521) << 16 | 1;
  for (int shift = 24; shift >= 0; shift -= 8) deflate.push_back(static_cast<unsigned char>(adler >> shift));

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto put32 = [&png](uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(value >> shift));
  };
  const auto chunk = [&](const char* type, std::vector<unsigned char> data) {
    put32(static_cast<uint32_t>(data.size()));
    data.insert(data.begin(), type, type + 4);
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    png.insert(png.end(), data.begin(), data.end());
    put32(crc ^ 0xFFFFFFFFu);
  };
  std::vector<unsigned char> header;
  for (uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<unsigned char>(side >> shift));
  }
  header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, not interlaced
  chunk("IHDR", header);
  chunk("IDAT", deflate);
  chunk("IEND", {});
  return png;
}

}  // namespace png_files
