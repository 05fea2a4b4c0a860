/*
 * Runs the render-song tool as its own process and checks what it leaves behind. A good run must
 * write a complete 16-bit stereo WAV file. An unusable song must give exit status 1 and one line
 * naming the reason. A bad SECONDS argument must give exit status 2. No output file may appear in
 * any failing case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/files.h"
#include "support/tool_run.h"

namespace {

// Builds the unsigned little-endian value of count bytes at offset at by shifting in bytes from
// the highest down; bytes 0x44 0xAC 0x00 0x00 give 0xAC44, which is 44100. Reading past the end
// throws from at().
uint32_t Little(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

TEST(RenderSongTool, WritesHalfASecondOfStereoAt44100) {
  const TempFolder folder;
  const ToolRun run = RunTool("render-song", "songs/neonrise.dat " + Quoted(folder.Path("half.wav")) + " 0.5");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string bytes = folder.Read("half.wav");
  // 0.5 s at 44100 Hz is 22050 frames of two 16-bit samples, 4 bytes each, after a 44-byte header:
  // 88244 bytes in all.
  const uint32_t frames = 22050;
  ASSERT_EQ(bytes.size(), 44 + frames * 4);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size counts everything after its own eight bytes: the remaining 36 header bytes plus
  // the data.
  EXPECT_EQ(Little(bytes, 4, 4), 36 + frames * 4);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Little(bytes, 16, 4), 16u);
  EXPECT_EQ(Little(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(Little(bytes, 22, 2), 2u);  // stereo
  EXPECT_EQ(Little(bytes, 24, 4), 44100u);
  // Byte rate is frames per second times 4 bytes per frame; the next two fields are that 4-byte
  // block and 16 bits per sample.
  EXPECT_EQ(Little(bytes, 28, 4), 44100u * 4);
  EXPECT_EQ(Little(bytes, 32, 2), 4u);
  EXPECT_EQ(Little(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Little(bytes, 40, 4), frames * 4);
}

TEST(RenderSongTool, SaysWhyThereIsNoSongToPlay) {
  const TempFolder folder;
  const std::string wav = Quoted(folder.Path("none.wav"));
  std::ofstream(folder.Path("huge.dat"));
  // One byte over the limit is enough to be refused; a sparse file keeps the test from writing
  // that much to disk.
  std::filesystem::resize_file(folder.Path("huge.dat"), kMaxFileBytes + 1);  // sparse
  const struct {
    std::string song;
    std::string reason;
  } cases[] = {
      {"songs/no-such-song.dat", "does not exist"},
      {folder.Write("empty.dat", ""), "holds no text"},
      {folder.Path("huge.dat"), "is larger than " + std::to_string(kMaxFileBytes) + " bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.song);
    const ToolRun run = RunTool("render-song", Quoted(c.song) + " " + wav + " 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, c.song + ": no song to play: it " + c.reason + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("none.wav")));
  }
}

TEST(RenderSongTool, TakesOnlyPlainDecimalSecondsOfAtLeastOneFrame) {
  const TempFolder folder;
  const std::string wav = Quoted(folder.Path("none.wav"));
  // With SECONDS left out entirely, the tool must still exit with status 2.
  EXPECT_EQ(RunTool("render-song", "songs/neonrise.dat " + wav).status, 2);
  // 0.00001 s is under half a frame at 44100 Hz.
  for (const char* seconds : {"soon", "0x10", "1e-300", "1e1", "-1", "+1", " 1", ".5", "5.", "0", "0.00001", "3601"}) {
    SCOPED_TRACE(seconds);
    // Single quotes pass each value to the tool unchanged, including the leading space of " 1".
    const ToolRun run = RunTool("render-song", "songs/neonrise.dat " + wav + " '" + seconds + "'");
    EXPECT_EQ(run.status, 2);
    // rfind at position 0 is a prefix test: the message only has to begin with this text.
    EXPECT_EQ(run.errors.rfind("render-song: SECONDS must be", 0), 0u) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("none.wav")));
  }
}

}  // namespace
