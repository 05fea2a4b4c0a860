#include "platform/graphics/picture_decoding.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/png_files.h"

namespace {

using png_files::BlackPngOfSize;
using png_files::EncodePng;
using png_files::PngOfZeros;
using png_files::Rgba;

std::vector<unsigned char> Pixel(const PicturePixels& pixels, int x, int y) {
  const auto at = pixels.rgba.begin() + (static_cast<long>(y) * pixels.width + x) * 4;
  return {at, at + 4};
}

TEST(PictureDecoding, PremultipliesAlphaWithRounding) {
  struct Case {
    std::vector<unsigned char> straight;
    std::vector<unsigned char> premultiplied;
  };
  const std::vector<Case> cases = {
      {{200, 100, 50, 255}, {200, 100, 50, 255}},  // opaque stays
      {{200, 100, 50, 0}, {0, 0, 0, 0}},           // transparent loses its colour
      {{200, 100, 50, 128}, {100, 50, 25, 128}},   // 100.39, 50.20, 25.10
      {{255, 255, 255, 1}, {1, 1, 1, 1}},          // 1.00: rounds, does not truncate to 0
      {{1, 3, 255, 127}, {0, 1, 127, 127}},        // 0.498 down, 1.494 down, 127 exact
      {{255, 3, 129, 129}, {129, 2, 65, 129}},     // 1.518 up, 65.27
  };
  Rgba strip{static_cast<int>(cases.size()), 1, {}};
  for (const Case& c : cases) strip.pixels.insert(strip.pixels.end(), c.straight.begin(), c.straight.end());

  const std::optional<PicturePixels> decoded = DecodePicture(EncodePng(strip));

  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, strip.width);
  ASSERT_EQ(decoded->height, 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Pixel(*decoded, static_cast<int>(i), 0), cases[i].premultiplied) << "pixel " << i;
  }
}

TEST(PictureDecoding, KeepsRowsTopToBottomAndLeftToRight) {
  Rgba image{3, 2, {}};
  for (unsigned char i = 0; i < 6; ++i)
    image.pixels.insert(image.pixels.end(), {i, static_cast<unsigned char>(10 * i), 7, 255});

  const std::optional<PicturePixels> decoded = DecodePicture(EncodePng(image));

  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, image.pixels);
}

TEST(PictureDecoding, GreyAndColourWithoutAlphaBecomeOpaqueRgba) {
  const Rgba image = png_files::SolidRgba(2, 2, 90, 90, 90, 255);
  for (int channels : {1, 2, 3}) {
    const std::optional<PicturePixels> decoded = DecodePicture(EncodePng(image, channels));
    ASSERT_TRUE(decoded) << channels << " channels";
    EXPECT_EQ(Pixel(*decoded, 1, 1), (std::vector<unsigned char>{90, 90, 90, 255})) << channels << " channels";
  }
}

TEST(PictureDecoding, RejectsWhatIsNotACompletePng) {
  const std::vector<unsigned char> png = EncodePng(png_files::SolidRgba(16, 16, 1, 2, 3, 255));
  std::vector<unsigned char> bmp;
  stbi_write_bmp_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &bmp, 2, 2, 4, png_files::SolidRgba(2, 2, 1, 2, 3, 255).pixels.data());
  std::vector<unsigned char> signatureOnly(png.begin(), png.begin() + 8);
  std::vector<unsigned char> signatureThenJunk = signatureOnly;
  signatureThenJunk.insert(signatureThenJunk.end(), 64, 0xAB);

  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated png", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2)},
      {"signature only", signatureOnly},
      {"signature then junk", signatureThenJunk},
      {"bmp, which stb_image could decode", bmp},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodePicture(c.bytes)) << c.name;
}

TEST(PictureDecoding, TakesPicturesUpToTheLargestSize) {
  for (const auto& [width, height] : {std::pair{16384, 1}, {1, 16384}}) {
    const std::optional<PicturePixels> decoded = DecodePicture(BlackPngOfSize(width, height));
    ASSERT_TRUE(decoded) << width << " x " << height;
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
  }
}

// Each refused from its chunks before any decoding, so at once and without
// asking for the memory the header or a chunk length claims.
TEST(PictureDecoding, RefusesTooLargePicturesAndUnsoundChunks) {
  const std::vector<unsigned char> png = EncodePng(png_files::SolidRgba(4, 4, 1, 2, 3, 255));
  std::vector<unsigned char> iendCrcWrong = png;
  iendCrcWrong.back() ^= 1;
  std::vector<unsigned char> idatDataChanged = png;
  idatDataChanged[8 + 25 + 8 + 2] ^= 0x10;  // past IHDR, IDAT's header and the zlib header
  const std::vector<unsigned char> withoutIend(png.begin(), png.end() - 12);
  // A 1 x 1 header, then an IDAT whose length says 0x7ffffff0 bytes follow.
  const std::vector<unsigned char> idatLongerThanTheFile = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f,
      0x15, 0xc4, 0x89, 0x7f, 0xff, 0xff, 0xf0, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c};

  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"too wide", BlackPngOfSize(16385, 1)},
      {"too tall", BlackPngOfSize(1, 16385)},
      {"too many pixels", BlackPngOfSize(4097, 4096)},
      {"IDAT longer than the file", idatLongerThanTheFile},
      {"IEND's CRC wrong", iendCrcWrong},
      {"IDAT's data changed, its CRC not", idatDataChanged},
      {"no IEND", withoutIend},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodePicture(c.bytes)) << c.name;
}

// Counted by hand: each row of each pass is a filter byte and its samples
// packed into whole bytes. Interlaced, 13 x 9 has passes of 2 x 2, 2 x 2,
// 4 x 1, 3 x 3, 7 x 2, 6 x 5 and 13 x 4 pixels; 1 x 8 only passes 1, 3, 5 and
// 7 (1 x 1, 1 x 1, 1 x 2 and 1 x 4), 8 x 1 only 1, 2, 4 and 6 (1, 1, 2, 4 x 1).
// A byte short, stb_image refuses the picture itself.
TEST(PictureDecoding, TakesNoMoreImageDataThanItsHeaderAllows) {
  enum : unsigned char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };
  const struct {
    png_files::Header header;
    uint64_t dataBytes;
  } cases[] = {
      {{13, 9, 1, kGrey}, 9 * (1 + 2)},
      {{13, 9, 2, kGrey}, 9 * (1 + 4)},
      {{13, 9, 4, kPalette}, 9 * (1 + 7)},
      {{13, 9, 8, kPalette}, 9 * (1 + 13)},
      {{13, 9, 16, kGrey}, 9 * (1 + 26)},
      {{13, 9, 8, kRgb}, 9 * (1 + 39)},
      {{13, 9, 16, kGreyAlpha}, 9 * (1 + 52)},
      {{13, 9, 8, kRgba}, 9 * (1 + 52)},
      {{13, 9, 16, kRgb}, 9 * (1 + 78)},
      {{13, 9, 16, kRgba}, 9 * (1 + 104)},
      {{13, 9, 1, kPalette, true}, 4 + 4 + 2 + 6 + 4 + 10 + 12},
      {{13, 9, 2, kPalette, true}, 4 + 4 + 2 + 6 + 6 + 15 + 20},
      {{13, 9, 4, kGrey, true}, 4 + 4 + 3 + 9 + 10 + 20 + 32},
      {{13, 9, 8, kGrey, true}, 19 + 117},  // a filter byte for each of 19 rows, a byte for each pixel
      {{13, 9, 8, kGreyAlpha, true}, 19 + 117 * 2},
      {{13, 9, 8, kRgb, true}, 19 + 117 * 3},
      {{13, 9, 8, kRgba, true}, 19 + 117 * 4},
      {{13, 9, 16, kRgb, true}, 19 + 117 * 6},
      {{13, 9, 16, kRgba, true}, 19 + 117 * 8},
      {{1, 1, 16, kRgba, true}, 1 + 8},
      {{1, 8, 8, kGrey, true}, 8 * 2},
      {{8, 1, 8, kGrey, true}, 4 + 8},
      {{13, 9, 8, kRgba, false, true}, 9 * (1 + 52)},
  };
  for (const auto& c : cases) {
    const png_files::Header& header = c.header;
    const std::string name = std::to_string(header.width) + " x " + std::to_string(header.height) + ", " +
                             std::to_string(header.depth) + "-bit, colour type " + std::to_string(header.colourType) +
                             (header.interlaced ? ", interlaced" : "") + (header.appleCgbi ? ", CgBI" : "");
    const std::optional<PicturePixels> decoded = DecodePicture(PngOfZeros(header, c.dataBytes));
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(decoded->width, static_cast<int>(header.width)) << name;
    EXPECT_EQ(decoded->height, static_cast<int>(header.height)) << name;
    EXPECT_FALSE(DecodePicture(PngOfZeros(header, c.dataBytes - 1))) << name << ", a byte short";
    EXPECT_FALSE(DecodePicture(PngOfZeros(header, c.dataBytes + 1))) << name << ", a byte over";
  }
}

// A few kilobytes that inflate to megabytes or gigabytes, refused before any
// of it is kept. stb_image alone would take them, growing its buffer to hold
// it all (beyond what the sanitized tests allow).
TEST(PictureDecoding, RefusesImageDataInflatingFarBeyondThePicture) {
  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"1 x 1 grey, 32 MiB of data", PngOfZeros({1, 1}, uint64_t{32} << 20)},
      {"640 x 480 RGBA, 1 GiB of data", PngOfZeros({640, 480, 8, 6}, uint64_t{1} << 30)},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodePicture(c.bytes)) << c.name;
}

}  // namespace
