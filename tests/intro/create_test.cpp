/*
 * Tests the intro's Create through the IntroTest fixture. Create sets the update frequency to 51,
 * puts the scroller at 640, and loads the first song of songTable without ticking it. It also
 * loads the seven pictures, makes both strip fonts with a single draw call that selects one of
 * them, and fills letterBits. The sound and draw recorders are attached only around Create.
 */
#include <gtest/gtest.h>

#include <string>

#include "intro/intro_state.h"
#include "intro/song_table.h"
#include "intro_fixture.h"
#include "platform/app/app.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "replay/zorv_play.h"
#include "support/strip_fonts.h"

namespace {

using CreateTest = IntroTest;

TEST_F(CreateTest, StartsTheScrollerAndTheFirstSongWithoutTickingIt) {
  // Setting 60 first shows that the 51 checked below comes from Create.
  SetUpdateFrequency(60);
  std::vector<SoundCall> sounds;
  RecordSoundCalls(&sounds);
  Create();
  RecordSoundCalls(nullptr);

  EXPECT_EQ(UpdateFrequency(), 51);
  EXPECT_EQ(scrollX, 640);
  EXPECT_EQ(songTitle.ToBytes(), songTable[0].title);
  ASSERT_NE(player.get(), nullptr);
  EXPECT_EQ(player->tickCounter, 0);
  // Sounds were recorded only during Create, so the empty list shows that loading issued no sound
  // call.
  EXPECT_TRUE(sounds.empty()) << "loading a song sets no channel; only a tick would";

  // The same song loaded by hand gives the same song state.
  Root<c_zorvPlay> reference = AllocateObject<c_zorvPlay>();
  // The reference loads the same file, and its rows, speed and 16 columns must match the player's.
  reference->LoadSong(MakeString(songTable[0].file));
  EXPECT_EQ(player->songRows, reference->songRows);
  EXPECT_EQ(player->speed, reference->speed);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(StringsEqual(player->column[i], reference->column[i])) << "column " << i;
  // Guards against both loads being empty and so comparing equal.
  EXPECT_GT(player->column[0].Length(), 0) << "the F1 song file is missing or empty";
}

TEST_F(CreateTest, LoadsTheSevenPicturesUnderTheirNames) {
  Create();
  const struct {
    c_Image* image;
    const char* name;
  } pictures[] = {
      {ballImage, "ball.png"},           {ballShadowImage, "ball_shadow.png"},
      {scanlinesImage, "scanlines.png"}, {cubeImage, "cubetex.png"},
      {starsImage, "stars.png"},         {stars2Image, "stars2.png"},
      {backgroundImage, "back.png"},
  };
  for (const auto& picture : pictures) {
    ASSERT_NE(picture.image, nullptr) << picture.name;
    EXPECT_EQ(picture.image->Name().ToBytes(), picture.name);
  }
}

TEST_F(CreateTest, MakesBothStripFontsAndSelectsTheSmallOne) {
  std::vector<DrawCall> calls;
  RecordDrawCalls(&calls);
  Create();
  RecordDrawCalls(nullptr);

  const struct {
    c_Font* font;
    StripFontFile file;
  } fonts[] = {{smallFont, kSmallStripFont}, {bigFont, kBigStripFont}};
  for (const auto& font : fonts) {
    SCOPED_TRACE(font.file.name);
    ASSERT_NE(font.font, nullptr);
    EXPECT_EQ(font.font->firstChar, font.file.firstChar);
    ASSERT_EQ(static_cast<int>(font.font->glyphs.size()), font.file.glyphCount);
    EXPECT_EQ(font.font->glyphs.begin()->first, font.file.firstChar);
    EXPECT_EQ(font.font->glyphs.rbegin()->first, font.file.firstChar + font.file.glyphCount - 1);
  }
  // The font selection is the only draw call Create makes.
  ASSERT_EQ(calls.size(), 1u);
  const FontCall* selection = std::get_if<FontCall>(&calls[0]);
  ASSERT_NE(selection, nullptr);
  ASSERT_TRUE(selection->font.has_value());
  EXPECT_EQ(selection->font->ToBytes(), "fonti.png");
}

// The grid reads only "0" and "1"; any other character would leave a cell at
// the previous cell's alpha.
TEST_F(CreateTest, LetterBitsAreThreeBitmapsOfBallsAndGaps) {
  Create();
  const std::string bits = letterBits.ToBytes();
  // 108 = 3 * 36, and letter p is the 36 characters from 36 * p on, each of which must hold at
  // least one 1.
  ASSERT_EQ(bits.size(), 108u);
  EXPECT_EQ(bits.find_first_not_of("01"), std::string::npos);
  for (int p = 0; p < 3; ++p) EXPECT_NE(bits.substr(36 * p, 36).find('1'), std::string::npos) << "letter " << p;
}

}  // namespace
