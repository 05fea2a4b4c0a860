// What the song tools leave at their output path: the new file when the write
// succeeds, and whatever was there before when it fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;

// A minimal song text; the compiler reads it from a file in the temporary folder's "in" subfolder,
// so the "out" folder holds only what each test puts there.
const std::string kTinySong = "title \"Tiny\"\nspeed 3\norder 0\npattern 0\n-... .... .... ....\n";

// One tool under test, run as ./name from the working directory; arguments builds its command line
// for a given output path.
struct SongTool {
  const char* name;
  // The arguments that make the tool write to out.
  std::function<std::string(const TempFolder&, const std::string& out)> arguments;
};

// song-compiler gets a freshly written input file; render-song reads songs/neonrise.dat relative
// to the working directory, and neither writes anything else into the output folder.
const SongTool kSongTools[] = {
    {"song-compiler",
     [](const TempFolder& folder, const std::string& out) {
       return Quoted(folder.Write("in/tiny.song", kTinySong)) + " " + Quoted(out);
     }},
    {"render-song",
     [](const TempFolder&, const std::string& out) { return "songs/neonrise.dat " + Quoted(out) + " 0.1"; }},
};

// What a path holds, in a form two snapshots can be compared in.
std::string Describe(const std::string& path) {
  // symlink_status describes a link itself rather than what it points at, so a link replaced by a
  // file, or a file replaced by a link, changes the description.
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_directory(status)) return "folder";
  // The contents are part of the description, so a partly overwritten file no longer matches its
  // earlier snapshot.
  if (fs::is_regular_file(status)) return "file holding '" + ReadWholeFile(path) + "'";
  return fs::exists(status) ? "something else" : "nothing";
}

// A set, so the comparison ignores directory order and catches any extra entry, such as a
// temporary file left beside the output.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// noRoom picks RunToolWithNoRoom, which yields only the exit status; the other cases also check
// the message on standard error.
struct FailedWrite {
  const char* what;
  std::function<void(const std::string& out)> make;  // puts something at out
  bool noRoom;
};

// Each case makes the write fail differently: a link into /dev/full, where writes report no space;
// a folder where a file should go; and an existing file "old" written with no room left.
const FailedWrite kFailedWrites[] = {
    {"a link to a full device", [](const std::string& out) { fs::create_symlink("/dev/full", out); }, false},
    {"a folder", [](const std::string& out) { fs::create_directory(out); }, false},
    {"a file, with no room to write", [](const std::string& out) { std::ofstream(out) << "old"; }, true},
};

TEST(SongToolOutput, AFailedWriteIsReportedAndLeavesTheOutputPathAsItWas) {
  for (const SongTool& tool : kSongTools) {
    for (const FailedWrite& write : kFailedWrites) {
      SCOPED_TRACE(std::string(tool.name) + " writing to " + write.what);
      TempFolder folder;
      const std::string out = folder.Path("out/song.out");
      fs::create_directories(folder.Path("out"));
      // The obstacle is put in place before the snapshot, so before records it and the check
      // afterwards shows that the tool left it untouched.
      write.make(out);
      const std::string arguments = tool.arguments(folder, out);
      const std::string before = Describe(out);

      if (write.noRoom) {
        EXPECT_EQ(RunToolWithNoRoom(tool.name, arguments), 1);
      } else {
        const ToolRun run = RunTool(tool.name, arguments);
        EXPECT_EQ(run.status, 1);
        // rfind with position 0 only matches at the start, so this checks that standard error
        // begins with "<out>: cannot be written".
        EXPECT_EQ(run.errors.rfind(out + ": cannot be written", 0), 0u) << run.errors;
      }
      EXPECT_EQ(Describe(out), before);
      // Only song.out may remain in the folder, so no partial or temporary file may be left next
      // to it.
      EXPECT_EQ(Names(folder.Path("out")), std::set<std::string>{"song.out"}) << "nothing left beside it";
    }
  }
}

// link.out holds the relative target "song.out", so it resolves inside the same folder; writing
// through it must fill the target and keep the link.
TEST(SongToolOutput, ReplacesAFileAndWritesThroughALinkLeavingNothingElse) {
  for (const SongTool& tool : kSongTools) {
    SCOPED_TRACE(tool.name);
    TempFolder folder;
    fs::create_directories(folder.Path("out"));
    const std::string file = folder.Path("out/song.out");
    const std::string link = folder.Path("out/link.out");
    folder.Write("out/song.out", "old");
    fs::create_symlink("song.out", link);

    const ToolRun toFile = RunTool(tool.name, tool.arguments(folder, file));
    ASSERT_EQ(toFile.status, 0) << toFile.errors;
    const std::string written = folder.Read("out/song.out");
    // The 3-byte "old" would fail this, so the size shows that real output replaced it.
    EXPECT_GT(written.size(), 1000u);

    // Resetting to "old" means the match with written below can only come from the run through the
    // link.
    folder.Write("out/song.out", "old");
    const ToolRun throughLink = RunTool(tool.name, tool.arguments(folder, link));
    ASSERT_EQ(throughLink.status, 0) << throughLink.errors;
    // The link must still be a link, not a regular file put in its place.
    EXPECT_EQ(Describe(link), "link to song.out");
    EXPECT_EQ(folder.Read("out/song.out"), written);
    EXPECT_EQ(Names(folder.Path("out")), (std::set<std::string>{"link.out", "song.out"}));
  }
}

}  // namespace
