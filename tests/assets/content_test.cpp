// What the intro and the replay rely on inside the committed files, read
// through the platform's own decoders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/graphics/picture_decoding.h"
#include "platform/runtime/string.h"
#include "platform/sound/wav.h"
#include "support/strip_fonts.h"

namespace {

// Failure to resolve or read is reported but not fatal: the bytes come back empty, so the
// decoder's own check fails next.
std::vector<unsigned char> DataFile(const char* name) {
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(ReadFileBytes(ResolveDataPath(MakeString(name)), bytes)) << name;
  return bytes;
}

// A failed decode yields an empty picture, so the size assertions that follow stop the test before
// any pixel is read.
PicturePixels Picture(const char* name) {
  std::optional<PicturePixels> pixels = DecodePicture(DataFile(name));
  EXPECT_TRUE(pixels.has_value()) << name;
  return pixels.value_or(PicturePixels{});
}

// Pixels are stored row by row, four bytes each: in a 640-wide picture x 3, y 2 starts at (2 * 640
// + 3) * 4 = 5132; the size_t cast keeps the product out of int range.
const unsigned char* PixelAt(const PicturePixels& picture, int x, int y) {
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

TEST(AssetContent, StripFontCellsHoldWhiteGlyphsAndTheBlankIsEmpty) {
  for (const StripFontFile& c : kStripFonts) {
    SCOPED_TRACE(c.name);
    const PicturePixels strip = Picture(c.name);
    ASSERT_GT(strip.width, 0);
    // Glyphs sit in one row of equal cells, so cell i spans x from i * cellWidth up to (i + 1) *
    // cellWidth.
    const int cellWidth = strip.width / c.glyphCount;
    for (int i = 0; i < c.glyphCount; ++i) {
      bool ink = false;
      bool white = true;
      for (int y = 0; y < strip.height; ++y) {
        for (int x = i * cellWidth; x < (i + 1) * cellWidth; ++x) {
          const unsigned char* p = PixelAt(strip, x, y);
          ink = ink || p[3] != 0;
          // Decoded alpha is premultiplied: straight white gives colour == alpha.
          white = white && p[0] == p[3] && p[1] == p[3] && p[2] == p[3];
        }
      }
      const int code = c.firstChar + i;
      // Only the space may be blank; every other character must leave at least one pixel with
      // alpha.
      EXPECT_EQ(ink, code != ' ') << "character " << code;
      EXPECT_TRUE(white) << "character " << code;
    }
  }
}

TEST(AssetContent, StarStripsAreTransparentGroundWithNoStarCutAtTheBandEdges) {
  for (const char* name : {"stars.png", "stars2.png"}) {
    SCOPED_TRACE(name);
    const PicturePixels strip = Picture(name);
    ASSERT_EQ(strip.height, 160);
    int lit = 0;
    for (int y = 0; y < strip.height; ++y) {
      for (int x = 0; x < strip.width; ++x) {
        const bool on = PixelAt(strip, x, y)[3] != 0;
        lit += on ? 1 : 0;
        // The first and last rows must stay clear, so no star is cut where one band meets the
        // next.
        if (y == 0 || y == strip.height - 1) {
          EXPECT_FALSE(on) << "star at the band edge, x " << x << " y " << y;
        }
      }
    }
    EXPECT_GT(lit, 0);
    // For a 640 x 160 strip fewer than 10240 pixels may be lit.
    EXPECT_LT(lit, strip.width * strip.height / 10) << "the ground must stay mostly transparent";
  }
}

TEST(AssetContent, BackdropIsOpaqueAndDarkWhereTextIsDrawn) {
  const PicturePixels back = Picture("back.png");
  ASSERT_EQ(back.height, 480);
  // White text sits at y 20 and 40 (help lines), 224 to 276 (scroller) and 420.
  const int kTextBands[][2] = {{20, 60}, {224, 276}, {420, 440}};
  for (const auto& band : kTextBands) {
    for (int y = band[0]; y < band[1]; ++y) {
      for (int x = 0; x < back.width; ++x) {
        const unsigned char* p = PixelAt(back, x, y);
        // Every pixel in the bands must be opaque with no channel reaching 96, so white text keeps
        // its contrast.
        ASSERT_EQ(p[3], 255) << x << "," << y;
        ASSERT_LT(std::max({p[0], p[1], p[2]}), 96) << x << "," << y;
      }
    }
  }
}

TEST(AssetContent, ScanlinesDarkenEveryOtherRowByAQuarter) {
  const PicturePixels lines = Picture("scanlines.png");
  ASSERT_EQ(lines.height, 480);
  for (int y = 0; y < lines.height; ++y) {
    for (int x = 0; x < lines.width; ++x) {
      const unsigned char* p = PixelAt(lines, x, y);
      ASSERT_EQ(p[0] | p[1] | p[2], 0) << x << "," << y;
      // Colour is black throughout; odd rows carry alpha 64, about a quarter of 255, even rows
      // none.
      ASSERT_EQ(p[3], y % 2 == 1 ? 64 : 0) << x << "," << y;
    }
  }
}

TEST(AssetContent, BallIsARoundOpaqueDiscWithTransparentCorners) {
  const PicturePixels ball = Picture("ball.png");
  ASSERT_EQ(ball.width, 32);
  const int last = ball.width - 1;
  const int kCorners[][2] = {{0, 0}, {last, 0}, {0, last}, {last, last}};
  // For the 32-wide ball the four corners must be fully transparent and the centre at 16, 16 fully
  // opaque.
  for (const auto& corner : kCorners) EXPECT_EQ(PixelAt(ball, corner[0], corner[1])[3], 0);
  EXPECT_EQ(PixelAt(ball, ball.width / 2, ball.height / 2)[3], 255);
}

// An undecodable file gives no samples, which the emptiness assertion in the caller then catches.
std::vector<int16_t> Samples(const char* name) {
  const std::vector<unsigned char> bytes = DataFile(name);
  std::optional<PcmSound> pcm = DecodeWav(bytes.data(), bytes.size());
  EXPECT_TRUE(pcm.has_value()) << name;
  return pcm ? pcm->samples : std::vector<int16_t>{};
}

TEST(AssetContent, WaveformsStayWithinTheMixingHeadroom) {
  // Eight channels at gains up to 1.875 must mix without clipping: peaks of
  // about an eighth of full scale, no offset (a constant level clicks when the
  // replay changes a gain), and loud enough to be heard.
  const int kHighestPeak = 32767 * 15 / 100;
  const int kLowestPeak = 32767 * 10 / 100;
  for (const char* name : {"wav/ramp_64.wav", "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",
                           "wav/fx2b.wav", "wav/tri_64.wav", "wav/hnoise.wav"}) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = Samples(name);
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    long long sum = 0;
    for (const int16_t s : samples) {
      // Widening to int first lets a sample of -32768 give 32768 instead of overflowing int16_t.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      sum += s;
    }
    EXPECT_LE(peak, kHighestPeak);
    EXPECT_GE(peak, kLowestPeak);
    // The mean sample must stay below 8 in magnitude, i.e. the waveform is centred on zero.
    EXPECT_LT(std::llabs(sum) / static_cast<long long>(samples.size()), 8) << "offset";
  }
  const std::vector<int16_t> silence = Samples("wav/zero_64.wav");
  // The silent cycle must hold only zero samples.
  EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](int16_t s) { return s == 0; }));
}

TEST(AssetContent, TheFourRampLikeCyclesAreDistinctTimbres) {
  const char* kNames[] = {"wav/ramp_64.wav", "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav"};
  for (size_t a = 0; a < std::size(kNames); ++a) {
    for (size_t b = a + 1; b < std::size(kNames); ++b) {
      // Each unordered pair is compared once, six pairs for four names, loading the files afresh
      // each time.
      EXPECT_NE(Samples(kNames[a]), Samples(kNames[b])) << kNames[a] << " and " << kNames[b];
    }
  }
}

}  // namespace
