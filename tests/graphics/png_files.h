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

// A zlib stream of `count` zero bytes, a thousandth of their size or less: a
// literal zero, then copies of 258 bytes from one back in two bits each, with
// the codes of one dynamic block.
inline std::vector<unsigned char> ZlibOfZeros(uint64_t count) {
  std::vector<unsigned char> zlib = {0x78, 0x01};
  uint32_t bits = 0;
  int bitCount = 0;
  const auto put = [&](uint32_t value, int length) {  // least significant bit first
    bits |= value << bitCount;
    for (bitCount += length; bitCount >= 8; bitCount -= 8, bits >>= 8) zlib.push_back(static_cast<unsigned char>(bits));
  };
  const auto putCode = [&](uint32_t code, int length) {  // Huffman codes go most significant bit first
    for (int bit = length - 1; bit >= 0; --bit) put((code >> bit) & 1, 1);
  };
  put(1, 1);   // the last block,
  put(2, 2);   // with codes of its own:
  put(29, 5);  // 286 literal and length codes,
  put(1, 5);   // 2 distance codes,
  put(14, 4);  // lengths for 18 code length codes, in their order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1
  for (uint32_t length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) put(length, 3);
  // Code length codes: a run of zeros 0 (and 7 bits: the run less 11), length 1 10, length 2 11.
  const auto runOfZeros = [&](uint32_t run) {
    putCode(0, 1);
    put(run - 11, 7);
  };
  putCode(3, 2);  // the literal 0: 2 bits
  runOfZeros(138);
  runOfZeros(117);
  putCode(3, 2);  // end of block: 2 bits
  runOfZeros(28);
  putCode(2, 2);  // length 258: 1 bit
  putCode(2, 2);  // distances 1 and 2: 1 bit each
  putCode(2, 2);
  // Literal and length codes: length 258 0, the literal 0 10, end of block 11; distance 1 0.
  uint64_t left = count;
  if (left > 0) {
    putCode(2, 2);
    --left;
  }
  for (; left >= 258; left -= 258) put(0, 2);
  for (; left > 0; --left) putCode(2, 2);
  putCode(3, 2);
  if (bitCount > 0) zlib.push_back(static_cast<unsigned char>(bits));
  const uint32_t adler = static_cast<uint32_t>(count % 65521) << 16 | 1;
  for (int shift = 24; shift >= 0; shift -= 8) zlib.push_back(static_cast<unsigned char>(adler >> shift));
  return zlib;
}

struct Header {
  uint32_t width;
  uint32_t height;
  unsigned char depth = 8;
  unsigned char colourType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  bool interlaced = false;
  bool appleCgbi = false;  // a CgBI chunk, and the image data without zlib's header
};

// A PNG whose image data is `dataBytes` zeros, as many as the header asks for
// or not: rows with no filter and every sample zero (a palette of one black
// entry when there is one).
inline std::vector<unsigned char> PngOfZeros(const Header& header, uint64_t dataBytes) {
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto put32 = [](std::vector<unsigned char>& to, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<unsigned char>(value >> shift));
  };
  const auto chunk = [&](const char* type, std::vector<unsigned char> data) {
    put32(png, static_cast<uint32_t>(data.size()));
    data.insert(data.begin(), type, type + 4);
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    png.insert(png.end(), data.begin(), data.end());
    put32(png, crc ^ 0xFFFFFFFFu);
  };
  std::vector<unsigned char> fields;
  put32(fields, header.width);
  put32(fields, header.height);
  fields.insert(fields.end(), {header.depth, header.colourType, 0, 0, header.interlaced});
  chunk("IHDR", fields);
  if (header.appleCgbi) chunk("CgBI", {0x50, 0x00, 0x20, 0x06});
  if (header.colourType == 3) chunk("PLTE", {0, 0, 0});
  std::vector<unsigned char> imageData = ZlibOfZeros(dataBytes);
  if (header.appleCgbi) imageData.erase(imageData.begin(), imageData.begin() + 2);
  chunk("IDAT", imageData);
  chunk("IEND", {});
  return png;
}

// A black 8-bit grey PNG of any size, made in a moment.
inline std::vector<unsigned char> BlackPngOfSize(uint32_t width, uint32_t height) {
  return PngOfZeros({width, height}, uint64_t{height} * (1 + uint64_t{width}));
}

}  // namespace png_files
