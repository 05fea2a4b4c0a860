// The committed data files must be exactly what the generator writes today.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kGeneratedFiles = {
    "back.png",          "ball.png",          "ball_shadow.png", "cubetex.png",    "fonti.png",       "fonti_big.png",
    "scanlines.png",     "stars.png",         "stars2.png",      "wav/fx2b.wav",   "wav/hnoise.wav",  "wav/ramp_64.wav",
    "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",  "wav/tri_64.wav", "wav/zero_64.wav",
};

fs::path GeneratorPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "asset-gen"; }

fs::path CommittedDataFolder() {
  const char* source = std::getenv("INTRO_SOURCE_DIR");
  if (source != nullptr) return fs::path(source) / "data";
  return fs::read_symlink("/proc/self/exe").parent_path() / "data";
}

std::vector<unsigned char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the generator with the given argument text; the exit status, or -1.
int RunGenerator(const std::string& arguments) {
  const std::string command = "'" + GeneratorPath().string() + "' " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "asset-gen-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(AssetRegeneration, WritesTheCommittedBytesAndNothingElse) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path out = scratch.Path() / "out";
  ASSERT_EQ(RunGenerator("'" + out.string() + "'"), 0);

  for (const std::string& name : kGeneratedFiles) {
    const fs::path made = out / name;
    const fs::path committed = CommittedDataFolder() / name;
    ASSERT_TRUE(fs::exists(made)) << name << " was not generated";
    ASSERT_TRUE(fs::exists(committed)) << name << " is not committed";
    EXPECT_TRUE(ReadBytes(made) == ReadBytes(committed)) << name << " differs from the committed file";
  }

  const std::set<std::string> expected(kGeneratedFiles.begin(), kGeneratedFiles.end());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(out).generic_string();
    EXPECT_TRUE(expected.count(name) == 1) << "unexpected generated file " << name;
  }
}

TEST(AssetRegeneration, FailsWithoutAnUsableOutputFolder) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path blocker = scratch.Path() / "a-file";
  std::ofstream(blocker) << "not a folder";

  EXPECT_EQ(RunGenerator(""), 2) << "no output folder given";
  EXPECT_EQ(RunGenerator("one two"), 2) << "two output folders given";
  EXPECT_EQ(RunGenerator("'" + (blocker / "out").string() + "'"), 1) << "output folder below a file";
}

// With a file size limit of 0 every write fails: the files already in the
// folder stay as they were, and no partial file is left beside them.
TEST(AssetRegeneration, AFailedWriteKeepsTheFilesThatWereThere) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path out = scratch.Path() / "out";
  fs::create_directories(out / "wav");
  std::ofstream(out / "back.png") << "old";
  std::ofstream(out / "wav" / "saw_64.wav") << "old";

  const std::string command =
      "trap '' XFSZ; ulimit -f 0; '" + GeneratorPath().string() + "' '" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);

  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(out).generic_string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"back.png", "wav/saw_64.wav"}));
  const std::vector<unsigned char> old = {'o', 'l', 'd'};
  EXPECT_TRUE(ReadBytes(out / "back.png") == old);
  EXPECT_TRUE(ReadBytes(out / "wav" / "saw_64.wav") == old);
}

}  // namespace
