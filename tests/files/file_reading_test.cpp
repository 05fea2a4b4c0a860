#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/runtime/string.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/address_space.h"
#endif

namespace {

namespace fs = std::filesystem;

const std::vector<unsigned char> kSongBytes = {'P', '4', 'm', 0x00, 0xFF, '\n'};

fs::path WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

// The bytes read, or nothing when ReadFileBytes said no (leaving its bytes as
// they were).
std::optional<std::vector<unsigned char>> Read(const std::string& path) {
  const std::vector<unsigned char> before = {'o', 'l', 'd'};
  std::vector<unsigned char> bytes = before;
  if (ReadFileBytes(path, bytes)) return bytes;
  EXPECT_EQ(bytes, before) << path << ": a refused read changed the bytes";
  return std::nullopt;
}

// Windows opens narrow paths in the ANSI code page, where these names do not exist.
TEST(FileReading, ReadsFromFoldersWithAnyCharactersInTheirNames) {
  const TempFolder folder;
  for (const char* name : {"ascii", u8"J\u00f6rg", u8"\u6570\u636e", u8"caf\u00e9 \U0001F3B5"}) {
    SCOPED_TRACE(name);
    const fs::path file = WriteBytes(folder.Path() / fs::u8path(name) / "song.dat", kSongBytes);
    const std::string utf8 = file.u8string();

    EXPECT_EQ(Read(utf8), kSongBytes);
    EXPECT_EQ(LoadTextFile(MakeString(utf8)).View(), std::u16string(u"P4m\u0000\u00ff\n", 6));
  }
}

TEST(FileReading, ReadsARegularFileUpToTheLimitAndNothingElse) {
  const TempFolder folder;
  WriteBytes(folder.Path() / "song.dat", kSongBytes);
  EXPECT_EQ(Read(folder.Path("song.dat")), kSongBytes);

  // Sparse: refused by its size, never read.
  std::ofstream(folder.Path() / "huge.dat", std::ios::binary);
  fs::resize_file(folder.Path() / "huge.dat", kMaxFileBytes + 1);
  fs::create_directory(folder.Path() / "folder.dat");
  std::vector<std::string> refused = {folder.Path("missing.dat"), folder.Path("huge.dat"), folder.Path("folder.dat")};
#ifndef _WIN32
  // A FIFO without a writer blocks an ordinary open; a device never ends.
  ASSERT_EQ(mkfifo(folder.Path("fifo.dat").c_str(), 0600), 0);
  refused.insert(refused.end(), {folder.Path("fifo.dat"), "/dev/zero"});
#else
  refused.push_back("NUL");
#endif
  for (const std::string& path : refused) {
    EXPECT_EQ(Read(path), std::nullopt) << path;
  }
}

TEST(FileReading, SaysWhyAPathGaveNoBytes) {
  const TempFolder folder;
  const std::string song = WriteBytes(folder.Path() / "song.dat", kSongBytes).string();
  fs::create_directory(folder.Path() / "folder.dat");
  struct Case {
    std::string path;
    std::uint64_t maxBytes;
    FileReadResult result;
  };
  std::vector<Case> cases = {
      {song, kSongBytes.size(), FileReadResult::kRead},
      {song, kSongBytes.size() - 1, FileReadResult::kTooLarge},
      {"", kMaxFileBytes, FileReadResult::kMissing},
      {folder.Path("missing.dat"), kMaxFileBytes, FileReadResult::kMissing},
      {folder.Path("missing/song.dat"), kMaxFileBytes, FileReadResult::kMissing},
      {folder.Path("folder.dat"), kMaxFileBytes, FileReadResult::kFolder},
  };
#ifndef _WIN32
  ASSERT_EQ(mkfifo(folder.Path("fifo.dat").c_str(), 0600), 0);
  cases.push_back({folder.Path("song.dat/song.dat"), kMaxFileBytes, FileReadResult::kMissing});
  cases.push_back({folder.Path("fifo.dat"), kMaxFileBytes, FileReadResult::kNotRegularFile});
  cases.push_back({"/dev/zero", kMaxFileBytes, FileReadResult::kNotRegularFile});
#else
  cases.push_back({"NUL", kMaxFileBytes, FileReadResult::kNotRegularFile});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " within " + std::to_string(c.maxBytes));
    const std::vector<unsigned char> before = {'o', 'l', 'd'};
    std::vector<unsigned char> bytes = before;
    EXPECT_EQ(ReadFileBytesWithin(c.path, c.maxBytes, bytes), c.result);
    EXPECT_EQ(bytes, c.result == FileReadResult::kRead ? kSongBytes : before);
  }
}

#ifndef _WIN32
// Runs in a process of its own where /proc is hidden, so the executable's path
// cannot be found; a folder `data` in the working directory must not stand in
// for the one beside the executable.
int LoadFromWithProcHidden(const std::string& workingFolder) {
  if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 3;
  // Only /proc is made private: "/" need not be a mount point (in a chroot).
  if (mount(nullptr, "/proc", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 4;
  if (mount("none", "/proc", "tmpfs", 0, nullptr) != 0) return 5;
  if (chdir(workingFolder.c_str()) != 0) return 6;
  const bool nothingRead =
      LoadTextFile(MakeString("songs/song.dat")).Length() == 0 && ResolveDataPath(MakeString("songs/song.dat")).empty();
  return nothingRead ? 0 : 1;
}

// The child process made the folder anew: it removes it, as it ends without
// running destructors.
void LoadWithoutTheExecutablePath(const std::string& workingFolder) {
  const int code = LoadFromWithProcHidden(workingFolder);
  std::error_code ignored;
  fs::remove_all(workingFolder, ignored);
  _exit(code);
}

TEST(FileReadingDeathTest, WithoutTheExecutablePathNoDataFolderIsGuessed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TempFolder folder;
  WriteBytes(folder.Path() / "data" / "songs" / "song.dat", kSongBytes);
  EXPECT_EXIT(LoadWithoutTheExecutablePath(folder.Path().string()), testing::ExitedWithCode(0),
              "^The executable's path is unknown: no file of the data folder beside it can be read\n$");
}

// A file of 8 MiB, a piece repeated between a mark and an end, and its text.
struct LargeTextCase {
  std::string name;
  std::string mark, piece, end;
  std::u16string pieceText, endText;
  size_t bytesPerUnitAtLeast;
};

void PrintTo(const LargeTextCase& c, std::ostream* out) { *out << c.name; }

class LargeTextFile : public testing::TestWithParam<LargeTextCase> {};

// Loading holds the bytes and the longest text they could decode to, never a
// second copy of either; within that budget every kind of text loads whole.
// The test itself allocates nothing large: what it freed would be room for
// the loading to reuse.
TEST_P(LargeTextFile, LoadsWithinItsBytesAndItsLongestText) {
  if (!AddressSpaceLimitHolds()) GTEST_SKIP() << "no limit on the address space holds here";
  GTEST_FLAG_SET(death_test_style, "fast");
  const LargeTextCase& c = GetParam();
  const TempFolder folder;
  const std::string path = folder.Path("large.dat");
  const size_t pieces = ((8u << 20) - c.mark.size() - c.end.size()) / c.piece.size();
  {
    std::ofstream file(path, std::ios::binary);
    file << c.mark;
    for (size_t i = 0; i < pieces; ++i) file << c.piece;
    file << c.end;
  }
  const size_t bytes = fs::file_size(path);
  const size_t budget = bytes + bytes / c.bytesPerUnitAtLeast * sizeof(char16_t) + (1u << 20);

  const auto isTheText = [&](const String& text) {
    const std::u16string_view units = text.View();
    const size_t pieceUnits = c.pieceText.size();
    if (units.size() != pieces * pieceUnits + c.endText.size()) return false;
    for (size_t i = 0; i < pieces; ++i) {
      if (units.substr(i * pieceUnits, pieceUnits) != c.pieceText) return false;
    }
    return units.substr(pieces * pieceUnits) == c.endText;
  };
  EXPECT_EXIT(_exit(LimitAddressSpace(budget) && isTheText(LoadTextFile(MakeString(path))) ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LargeTextFile,
                         testing::Values(LargeTextCase{"Ascii", "", "P4m.", "", u"P4m.", u"", 1},
                                         LargeTextCase{"ThreeByteSequences", "", "\xE2\x82\xAC", "", u"\u20AC", u"", 1},
                                         LargeTextCase{"InvalidSequenceAtTheEnd", "", "\xE2\x82\xAC", "\xFF",
                                                       u"\u00E2\u0082\u00AC", u"\u00FF", 1},
                                         LargeTextCase{"Utf16", "\xFF\xFE", "\xAC\x20", "", u"\u20AC", u"", 2}),
                         [](const testing::TestParamInfo<LargeTextCase>& info) { return info.param.name; });
#endif

}  // namespace
