// What the song tools leave at their output path: the new file when the write
// succeeds, and whatever was there before when it fails.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "support/temp_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kTinySong = "title \"Tiny\"\nspeed 3\norder 0\npattern 0\n-... .... .... ....\n";

struct SongTool {
  const char* name;
  // The arguments that make the tool write to out.
  std::function<std::string(const TempFolder&, const std::string& out)> arguments;
};

const SongTool kSongTools[] = {
    {"song-compiler",
     [](const TempFolder& folder, const std::string& out) {
       return "'" + folder.Write("in/tiny.song", kTinySong) + "' '" + out + "'";
     }},
    {"render-song", [](const TempFolder&, const std::string& out) { return "songs/neonrise.dat '" + out + "' 0.1"; }},
};

// What a path holds, in a form two snapshots can be compared in.
std::string Describe(const std::string& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_directory(status)) return "folder";
  if (fs::is_regular_file(status)) return "file holding '" + ReadAll(path) + "'";
  return fs::exists(status) ? "something else" : "nothing";
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Runs a tool from the working folder with a file size limit of 0, so that
// every write to a regular file fails (with the signal that would end it ignored).
int RunWithNoRoom(const std::string& tool, const std::string& arguments) {
  const int status = std::system(("trap '' XFSZ; ulimit -f 0; ./" + tool + " " + arguments + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct FailedWrite {
  const char* what;
  std::function<void(const std::string& out)> make;  // puts something at out
  bool noRoom;
};

const FailedWrite kFailedWrites[] = {
    {"a link to a full device", [](const std::string& out) { fs::create_symlink("/dev/full", out); }, false},
    {"a folder", [](const std::string& out) { fs::create_directory(out); }, false},
    {"a file, with no room to write", [](const std::string& out) { WriteAll(out, "old"); }, true},
};

TEST(SongToolOutput, AFailedWriteIsReportedAndLeavesTheOutputPathAsItWas) {
  for (const SongTool& tool : kSongTools) {
    for (const FailedWrite& write : kFailedWrites) {
      SCOPED_TRACE(std::string(tool.name) + " writing to " + write.what);
      TempFolder folder;
      const std::string out = folder.Path("out/song.out");
      fs::create_directories(folder.Path("out"));
      write.make(out);
      const std::string arguments = tool.arguments(folder, out);
      const std::string before = Describe(out);
      const std::string errors = folder.Path("errors.txt");

      if (write.noRoom) {
        EXPECT_EQ(RunWithNoRoom(tool.name, arguments), 1);
      } else {
        EXPECT_EQ(RunTool(tool.name, arguments, errors), 1);
        EXPECT_EQ(ReadAll(errors).rfind(out + ": cannot be written", 0), 0u) << ReadAll(errors);
      }
      EXPECT_EQ(Describe(out), before);
      EXPECT_EQ(Names(folder.Path("out")), std::set<std::string>{"song.out"}) << "nothing left beside it";
    }
  }
}

TEST(SongToolOutput, ReplacesAFileAndWritesThroughALinkLeavingNothingElse) {
  for (const SongTool& tool : kSongTools) {
    SCOPED_TRACE(tool.name);
    TempFolder folder;
    fs::create_directories(folder.Path("out"));
    const std::string file = folder.Path("out/song.out");
    const std::string link = folder.Path("out/link.out");
    WriteAll(file, "old");
    fs::create_symlink("song.out", link);
    const std::string errors = folder.Path("errors.txt");

    ASSERT_EQ(RunTool(tool.name, tool.arguments(folder, file), errors), 0) << ReadAll(errors);
    const std::string written = ReadAll(file);
    EXPECT_GT(written.size(), 1000u);

    WriteAll(file, "old");
    ASSERT_EQ(RunTool(tool.name, tool.arguments(folder, link), errors), 0) << ReadAll(errors);
    EXPECT_EQ(Describe(link), "link to song.out");
    EXPECT_EQ(ReadAll(file), written);
    EXPECT_EQ(Names(folder.Path("out")), (std::set<std::string>{"link.out", "song.out"}));
  }
}

}  // namespace
