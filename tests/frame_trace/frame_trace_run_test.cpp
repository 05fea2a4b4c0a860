/*
 * Runs the frame-trace tool as a separate process and checks its text output: a font line first,
 * then for each traced frame a "frame N" line followed by one line per draw call. Pass cuts one
 * frame's lines out of the output so a test can look at that frame alone, and Has looks for an
 * exact line. The tests cover the call order of the first two frames and the effect of a --keys
 * script. They also check that bad arguments give status 2 and no output, that a copy of the tool
 * still runs when its data folder lacks two files, and that an unwritable standard output gives
 * status 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "intro/song_table.h"
#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;

// The lines of pass `frame` (from its "frame N" line up to the next one).
std::vector<std::string> Pass(const std::vector<std::string>& lines, int frame) {
  // Only an exact header line counts. A frame that is not in the output gives an empty vector, so
  // a caller's size assertion fails instead of reading past the end.
  const auto begin = std::find(lines.begin(), lines.end(), "frame " + std::to_string(frame));
  if (begin == lines.end()) return {};
  // The search starts one past the header, because the header itself begins with "frame ". For the
  // last frame the slice runs to the end of the output.
  const auto end =
      std::find_if(begin + 1, lines.end(), [](const std::string& line) { return line.rfind("frame ", 0) == 0; });
  return {begin, end};
}

bool Has(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST(FrameTrace, TracesTheFirstFramesInCallOrder) {
  // Both pass 1 and pass 2 are read below from the output of argument "2".
  const ToolRun run = RunTool("frame-trace", "2");
  ASSERT_EQ(run.status, 0);
  ASSERT_GE(run.Lines().size(), 2u);
  // The font line comes before the first frame header.
  EXPECT_EQ(run.Lines()[0], "font small") << "Create selects the small font";

  const std::vector<std::string> first = Pass(run.Lines(), 1);
  ASSERT_GE(first.size(), 10u);
  // Only the first ten calls are pinned in order. The rest of the pass is checked by membership,
  // so other drawing can move within the pass without breaking these checks.
  const std::vector<std::string> opening(first.begin(), first.begin() + 10);
  EXPECT_EQ(opening, (std::vector<std::string>{
                         "frame 1",
                         "reset",
                         "clear 0 0 0",
                         "picture back.png 00000000 00000000",
                         "region stars.png c0800000 43080000 0 0 640 160",
                         "region stars.png 441f0000 43080000 0 0 640 160",
                         "region stars.png 449f8000 43080000 0 0 640 160",
                         "region stars2.png c0000000 43080000 0 0 640 160",
                         "region stars2.png 441f8000 43080000 0 0 640 160",
                         "color 255 255 255",
                     }));
  EXPECT_TRUE(Has(first, "text 640 240 \"h\""));
  EXPECT_TRUE(Has(first, "text 650 224 \"i\""));
  EXPECT_TRUE(Has(first, "line 43a00000 43960000 439f8000 43f00000")) << "the floor's first left ray";
  EXPECT_TRUE(Has(first, "text 0 20 \"   press f1-f12 to select a song !\""));
  // The scanline picture must be the last call of the pass, drawn over everything else.
  EXPECT_EQ(first.back(), "picture scanlines.png 00000000 00000000");

  const std::vector<std::string> second = Pass(run.Lines(), 2);
  ASSERT_GE(second.size(), 5u);
  // Index 4 is the first stars region: header, reset, clear, then the background picture come
  // before it. By the format test, c0800000 is x = -4 in the first pass.
  EXPECT_EQ(second[4], "region stars.png c1000000 43080000 0 0 640 160") << "the strips moved on by 4";
}

TEST(FrameTrace, ScriptedKeysChangeTheSongBeforeTheNextFrame) {
  const ToolRun plain = RunTool("frame-trace", "3");
  // The script presses key code 114 at update 2. By the key mapping test, 114 is F3.
  const ToolRun keyed = RunTool("frame-trace", "3 --keys 2:114");
  ASSERT_EQ(keyed.status, 0);
  const auto nowPlaying = [](const std::vector<std::string>& pass) {
    for (const std::string& line : pass) {
      // The now-playing line is the text drawn at (0, 420). A pass without one yields "", so two
      // passes that both lack it compare equal.
      if (line.rfind("text 0 420 ", 0) == 0) return line;
    }
    return std::string();
  };
  // Keys scripted for update 2 take effect only after frame 2 is drawn. So frame 2 matches the
  // unkeyed run, and the new song first shows in frame 3.
  EXPECT_EQ(nowPlaying(Pass(keyed.Lines(), 2)), nowPlaying(Pass(plain.Lines(), 2))) << "update 2 comes after frame 2";
  EXPECT_EQ(nowPlaying(Pass(keyed.Lines(), 3)),
            std::string("text 0 420 \" now playing... ") + songTable[2].title + "\"");
}

TEST(FrameTrace, RefusesBadArgumentsWithUsage) {
  // Cases: no arguments, a non-number, a negative count, --keys with no script, a script naming
  // update 0, and an unknown option.
  for (const char* arguments : {"", "x", "-1", "2 --keys", "2 --keys 0:114", "2 --frames 3"}) {
    const ToolRun run = RunTool("frame-trace", arguments);
    EXPECT_EQ(run.status, 2) << "'" << arguments << "'";
    // A refused run must print no trace line at all, not even the font line.
    EXPECT_TRUE(run.Lines().empty()) << "'" << arguments << "'";
  }
}

// A copy of the tool beside a data folder that lacks the ball and the small
// font's strip: the program finds its data beside its own executable.
TEST(FrameTrace, MissingPictureAndStripLeaveNullsAndTheRestLoads) {
  const TempFolder scratch;
  const fs::path& folder = scratch.Path();
  fs::create_directories(folder / "data");
  fs::copy_file(BinFolder() / "frame-trace", folder / "frame-trace");
  const fs::path realData = fs::canonical(BinFolder() / "data");
  for (const fs::directory_entry& entry : fs::directory_iterator(realData)) {
    const std::string name = entry.path().filename().string();
    // Every data file except these two is linked beside the copy. The copy finds them there
    // because it looks beside its own executable.
    if (name != "ball.png" && name != "fonti.png") fs::create_symlink(entry.path(), folder / "data" / name);
  }

  const ToolRun run = RunProgram(folder / "frame-trace", "2");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> pass = Pass(run.Lines(), 2);
  // Without fonti.png the small font cannot be selected, and the trace names the default font.
  EXPECT_EQ(run.Lines()[0], "font default");
  EXPECT_FALSE(Has(run.Lines(), "font small"));
  // The 36 grid balls come out as null pictures. Their shadows come from a file that is present,
  // so they still appear 36 times.
  EXPECT_EQ(std::count_if(pass.begin(), pass.end(),
                          [](const std::string& line) { return line.rfind("picture null ", 0) == 0; }),
            36)
      << "every ball of the grid, none of the other pictures";
  EXPECT_EQ(std::count_if(pass.begin(), pass.end(),
                          [](const std::string& line) { return line.rfind("picture ball_shadow.png ", 0) == 0; }),
            36);
  EXPECT_EQ(pass.back(), "picture scanlines.png 00000000 00000000");
  // With no keys pressed, the first entry of songTable plays.
  EXPECT_TRUE(Has(pass, std::string("text 0 420 \" now playing... ") + songTable[0].title + "\""));
}

TEST(FrameTrace, FailsWithAMessageWhenItsOutputCannotBeWritten) {
  // /dev/full fails every write. The tool must notice this and exit with 1 instead of 0.
  const ToolRun run = RunTool("frame-trace", "2 >/dev/full");
  EXPECT_EQ(run.status, 1);
  // rfind with position 0 is a prefix test, so more text may follow the message.
  EXPECT_EQ(run.errors.rfind("frame-trace: standard output cannot be written", 0), 0u) << run.errors;
}

}  // namespace
