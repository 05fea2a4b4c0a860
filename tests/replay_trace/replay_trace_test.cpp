/*
 * Tests the replay-trace tool as a separate program. It loads a song, runs the requested number of
 * ticks, and prints a "tick N" line followed by each sound call of that tick, with floats as hex
 * bits. The cases check the exact call order, including --restart-at, how samples are found in a
 * data folder beside the program, the error messages and silent output for a song that did not
 * load, and the exit statuses: 0 when run, 1 for a failed song or failed output, 2 for bad
 * arguments.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "replay/song_builder.h"
#include "support/tool_run.h"
#include "tools/trace-support/trace_numbers.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A tiny 8-bit mono PCM WAV file of 64 samples.
std::string WavFile() {
  // Little-endian writers for the RIFF header fields.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string samples;
  // 32 samples of 0x20 followed by 32 of 0xE0.
  for (int i = 0; i < 64; ++i) samples += static_cast<char>(i < 32 ? 0x20 : 0xE0);
  // The fmt fields in order: PCM, one channel, 22050 Hz, 22050 bytes per second, one byte per
  // block, 8 bits.
  const std::string format = u16(1) + u16(1) + u32(22050) + u32(22050) + u16(1) + u16(8);
  const std::string body = "WAVEfmt " + u32(16) + format + "data" + u32(64) + samples;
  // The RIFF size counts every byte after the size field itself.
  return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

// The sixteen calls that close each tick; only channels 1 and 5, voice 0's, get values the caller
// picks.
Lines TickCalls(const std::string& lowRate, const std::string& gain1, const std::string& rate1,
                const std::string& rate5) {
  return {"gain 1 " + gain1,    "gain 5 " + gain1,    "gain 2 00000000",    "gain 6 00000000",
          "gain 3 00000000",    "gain 7 00000000",    "gain 4 00000000",    "gain 8 00000000",
          "pitch 1 " + rate1,   "pitch 5 " + rate5,   "pitch 2 " + lowRate, "pitch 6 " + lowRate,
          "pitch 3 " + lowRate, "pitch 7 " + lowRate, "pitch 4 " + lowRate, "pitch 8 " + lowRate};
}

TEST(ReplayTrace, PrintsEveryCallOfEveryTickWithTheRestartAfterItsTickLine) {
  TempFolder scratch;
  const std::u16string song =
      SongBuilder(1).Speed(1).Instrument(1, {3, 100, 0, 0, 1, 0, 0, 0}).Row(0, 0, 0, u'i', u'8', u'1').Units();
  const fs::path file = scratch.Write("song.dat", SingleByteFile(song));
  // Four ticks, with a restart at tick 3.
  const ToolRun run = RunTool("replay-trace", Quoted(file) + " 4 --restart-at 3");
  ASSERT_EQ(run.status, 0);

  // Speed 1: the row is read on tick 2, and again on tick 4, the second tick after the restart.
  const std::string low = FloatBits(static_cast<float>(std::pow(static_cast<double>(1.0594631f), -24.0)));
  const Lines rowCalls = {"pitch 1 3f800000", "pitch 5 3f900000", "halt 1", "halt 5", "play 1 0 1", "play 5 3 1"};
  // A restart halts all eight channels in this order before that tick's closing calls.
  const Lines restart = {"halt 1", "halt 2", "halt 3", "halt 4", "halt 6", "halt 5", "halt 8", "halt 7"};
  Lines expected;
  auto add = [&expected](const Lines& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
  add({"tick 1"});
  add(TickCalls(low, "00000000", low, low));
  add({"tick 2"});
  add(rowCalls);
  add(TickCalls(low, FloatBits(1.0f - 0.1f), "3f800000", "3f900000"));
  add({"tick 3"});
  add(restart);
  // Tick 3 reads no row, so the gain keeps falling to 1 - 0.2; tick 4 reads the row again and
  // starts over at 0.9.
  add(TickCalls(low, FloatBits(1.0f - (0.1f + 0.1f)), "3f800000", "3f900000"));
  add({"tick 4"});
  add(rowCalls);
  add(TickCalls(low, FloatBits(1.0f - 0.1f), "3f800000", "3f900000"));
  EXPECT_EQ(run.Lines(), expected);
}

// Voice v plays instrument v + 1, whose waveform pair covers all eight waves.
TEST(ReplayTrace, AMissingSampleLeavesOnlyItsWaveNull) {
  TempFolder scratch;
  SongBuilder song(1);
  song.Speed(1);
  const char16_t waveforms[4] = {6, 7, 4, 2};
  for (int v = 0; v < 4; ++v) {
    song.Instrument(v + 1, {waveforms[v], 0, 0, 0, 255, 0, 0, 0});
    song.Row(0, 0, v, u'i', u'8', static_cast<char16_t>(u'1' + v));
  }
  const fs::path file = scratch.Write("song.dat", SingleByteFile(song.Units()));

  // A bin folder of its own: the tool finds its samples in the data folder beside it.
  const fs::path tool = scratch.Path() / "bin" / "replay-trace";
  fs::create_directories(tool.parent_path());
  fs::copy_file(BinFolder() / "replay-trace", tool);
  // Sets owner read, write and execute on the copy so it can be run.
  fs::permissions(tool, fs::perms::owner_all);
  // fx2b.wav is left out, so only the wave channel 1 plays becomes null.
  for (const char* name : {"ramp_64", "ramp_b_64", "ramp_c_64", "saw_64", "tri_64", "hnoise", "zero_64"}) {
    scratch.Write(std::string("bin/data/wav/") + name + ".wav", WavFile());
  }

  struct Case {
    const char* name;
    fs::path tool;
    Lines plays;
  };
  const Case cases[] = {
      {"all eight samples",
       BinFolder() / "replay-trace",
       {"play 1 4 1", "play 5 7 1", "play 2 6 1", "play 6 7 1", "play 3 5 1", "play 7 7 1", "play 4 2 1",
        "play 8 3 1"}},
      {"no wav/fx2b.wav",
       tool,
       {"play 1 null 1", "play 5 7 1", "play 2 6 1", "play 6 7 1", "play 3 5 1", "play 7 7 1", "play 4 2 1",
        "play 8 3 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case runs the built tool with its own full data folder.
    const ToolRun run = RunProgram(c.tool, Quoted(file) + " 2");
    ASSERT_EQ(run.status, 0);
    Lines plays;
    for (const std::string& line : run.Lines()) {
      // rfind at position 0 tests whether the line starts with "play".
      if (line.rfind("play", 0) == 0) plays.push_back(line);
    }
    EXPECT_EQ(plays, c.plays);
  }
}

// Without a folder `data` beside it the tool says once which folder it looked
// for (it looks for eight samples there) and plays on without them.
TEST(ReplayTrace, NamesTheDataFolderItDoesNotFind) {
  TempFolder scratch;
  struct Case {
    const char* name;
    void (*makeData)(const fs::path& data);
    bool found;
  };
  // Only a folder, or a link that resolves to one, counts as the data folder.
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, false},
      {"a file", [](const fs::path& data) { std::ofstream(data) << "not a folder"; }, false},
      {"a broken link", [](const fs::path& data) { fs::create_symlink(data.parent_path() / "gone", data); }, false},
      {"a folder", [](const fs::path& data) { fs::create_directory(data); }, true},
      {"a link to a folder",
       [](const fs::path& data) {
         fs::create_directory(data.parent_path() / "samples");
         fs::create_directory_symlink(data.parent_path() / "samples", data);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("data is ") + c.name);
    const fs::path bin = scratch.Path() / c.name;
    fs::create_directories(bin);
    fs::copy_file(BinFolder() / "replay-trace", bin / "replay-trace");
    c.makeData(bin / "data");
    const ToolRun run = RunProgram(bin / "replay-trace", "/nonexistent/song.dat 1");
    // Status 1 comes from the song that does not exist, with or without the data folder.
    ASSERT_EQ(run.status, 1);
    const std::string line =
        "There is no data folder at " + fs::canonical(bin).string() + "/data: none of its files can be read\n";
    EXPECT_EQ(run.errors, (c.found ? "" : line) + "/nonexistent/song.dat: the song did not load: it does not exist\n");
  }
}

// The unloaded player is traced as it is, and the run fails with the reason.
TEST(ReplayTrace, ASongThatDidNotLoadPlaysSilenceAndFails) {
  TempFolder scratch;
  const std::string empty = scratch.Write("empty.dat", "");
  fs::create_directory(scratch.Path("folder.dat"));
  ASSERT_EQ(mkfifo(scratch.Path("fifo.dat").c_str(), 0600), 0);
  std::ofstream(scratch.Path("huge.dat"));
  // Resizing makes the file one byte over the limit without writing its contents.
  fs::resize_file(scratch.Path("huge.dat"), kMaxFileBytes + 1);  // sparse
  const struct {
    std::string song;
    std::string reason;
  } cases[] = {
      {"/nonexistent/song.dat", "does not exist"},
      {empty, "holds no text"},
      {scratch.Path("folder.dat"), "is a folder, not a file"},
      {scratch.Path("fifo.dat"), "is not a regular file"},
      {scratch.Path("huge.dat"), "is larger than " + std::to_string(kMaxFileBytes) + " bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.song);
    const ToolRun run = RunToolBounded("replay-trace", Quoted(c.song) + " 40");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, c.song + ": the song did not load: it " + c.reason + "\n");
    // 40 ticks of 17 lines each: a tick line and sixteen calls, with no halts or plays.
    ASSERT_EQ(run.Lines().size(), 40u * 17u);
    for (const std::string& line : run.Lines()) {
      // "gain N " is 7 characters long, so the value starts at index 7.
      const bool silentGain = line.rfind("gain", 0) == 0 && line.substr(7) == "00000000";
      EXPECT_TRUE(line.rfind("tick", 0) == 0 || line.rfind("pitch", 0) == 0 || silentGain) << line;
    }
  }
}

TEST(ReplayTrace, RejectsBadArgumentsWithUsage) {
  // The cases are: no arguments, no tick count, a negative count, trailing characters, a restart
  // with no value, a restart of 0, an unknown option, and an extra argument.
  for (const char* arguments : {"", "song.dat", "song.dat -1", "song.dat 1x", "song.dat 5 --restart-at",
                                "song.dat 5 --restart-at 0", "song.dat 5 --restart 2", "song.dat 5 6"}) {
    SCOPED_TRACE(arguments);
    const ToolRun run = RunTool("replay-trace", arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.Lines().empty());
  }
}

TEST(ReplayTrace, FailsWithAMessageWhenItsOutputCannotBeWritten) {
  TempFolder scratch;
  const std::string song = scratch.Write("song.dat", SingleByteFile(SongBuilder(1).Units()));
  // Every write to /dev/full fails.
  const ToolRun run = RunTool("replay-trace", Quoted(song) + " 100 >/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("replay-trace: standard output cannot be written", 0), 0u) << run.errors;
}

}  // namespace
