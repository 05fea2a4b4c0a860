// The committed pictures, strip fonts and waveforms load through the
// platform's own loaders with the sizes the intro and the replay rely on.

#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/strip_font.h"
#include "platform/runtime/string.h"
#include "platform/sound/sound.h"
#include "support/strip_fonts.h"

namespace {

struct PictureCase {
  const char* name;
  int width;
  int height;
};

TEST(AssetLoading, PicturesHaveTheirSizes) {
  // The star strips are drawn as 640 x 160 regions; the ball's shadow shares
  // the ball's x, so the two must be equally wide.
  const PictureCase kCases[] = {
      {"back.png", 640, 480}, {"stars.png", 640, 160},     {"stars2.png", 640, 160}, {"scanlines.png", 640, 480},
      {"ball.png", 32, 32},   {"ball_shadow.png", 32, 12}, {"cubetex.png", 64, 64},
  };
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    c_Image* picture = LoadPicture(MakeString(c.name));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), c.width);
    EXPECT_EQ(picture->Height(), c.height);
  }
}

TEST(AssetLoading, StripFontsHoldOneRowOfWholeCells) {
  for (const StripFontFile& c : kStripFonts) {
    SCOPED_TRACE(c.name);
    c_Font* font = LoadFontStrip(MakeString(c.name), c.glyphCount, c.firstChar);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ((*font->pages)[0]->Width(), c.glyphCount * c.cellWidth) << "no pixels beyond the last cell";
    EXPECT_EQ(font->height, static_cast<float>(c.height));
    ASSERT_EQ(font->glyphs.size(), static_cast<size_t>(c.glyphCount));
    const c_Glyph* last = font->glyphs.at(c.firstChar + c.glyphCount - 1);
    EXPECT_EQ(last->width, c.cellWidth);
    EXPECT_EQ(last->advance, c.cellWidth);
    EXPECT_EQ(last->x, (c.glyphCount - 1) * c.cellWidth);
    EXPECT_EQ(last->y, 0);
  }
}

struct WaveformCase {
  const char* name;
  int frames;
};

TEST(AssetLoading, WaveformsAreMonoAtTheMiddleCRate) {
  // 64 samples a cycle at 16744 Hz: a playback rate of 1.0 sounds middle C.
  const WaveformCase kCases[] = {
      {"wav/ramp_64.wav", 64}, {"wav/ramp_b_64.wav", 64}, {"wav/ramp_c_64.wav", 64}, {"wav/saw_64.wav", 64},
      {"wav/fx2b.wav", 320},   {"wav/tri_64.wav", 64},    {"wav/hnoise.wav", 16384}, {"wav/zero_64.wav", 64},
  };
  for (const WaveformCase& c : kCases) {
    SCOPED_TRACE(c.name);
    c_Sound* sound = LoadSoundFile(MakeString(c.name));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->SampleRate(), 16744);
    EXPECT_EQ(sound->Frames(), c.frames);
    EXPECT_EQ(sound->Channels(), 1);
  }
}

}  // namespace
