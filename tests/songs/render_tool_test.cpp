#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "test_files.h"

namespace {

uint32_t Little(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

TEST(RenderSongTool, WritesHalfASecondOfStereoAt44100) {
  const std::string wav = testing::TempDir() + "half.wav";
  const std::string errors = testing::TempDir() + "render_half_errors.txt";
  ASSERT_EQ(RunTool("render-song", "songs/neonrise.dat " + wav + " 0.5", errors), 0) << ReadAll(errors);
  const std::string bytes = ReadAll(wav);
  const uint32_t frames = 22050;
  ASSERT_EQ(bytes.size(), 44 + frames * 4);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(Little(bytes, 4, 4), 36 + frames * 4);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Little(bytes, 16, 4), 16u);
  EXPECT_EQ(Little(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(Little(bytes, 22, 2), 2u);  // stereo
  EXPECT_EQ(Little(bytes, 24, 4), 44100u);
  EXPECT_EQ(Little(bytes, 28, 4), 44100u * 4);
  EXPECT_EQ(Little(bytes, 32, 2), 4u);
  EXPECT_EQ(Little(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Little(bytes, 40, 4), frames * 4);
}

TEST(RenderSongTool, RefusesAMissingSongAndBadArguments) {
  const std::string wav = testing::TempDir() + "none.wav";
  const std::string errors = testing::TempDir() + "render_missing_errors.txt";
  std::remove(wav.c_str());
  EXPECT_EQ(RunTool("render-song", "songs/no-such-song.dat " + wav + " 1", errors), 1);
  EXPECT_EQ(ReadAll(errors), "songs/no-such-song.dat: no song to play (missing or empty)\n");
  EXPECT_FALSE(std::ifstream(wav).good());
  EXPECT_EQ(RunTool("render-song", "songs/neonrise.dat " + wav + " soon", errors), 2);
  EXPECT_EQ(RunTool("render-song", "songs/neonrise.dat " + wav, errors), 2);
}

}  // namespace
