// The committed data files must be exactly what the generator writes today.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;

// Paths are relative to the output folder with forward slashes; the list serves both as the files
// compared byte for byte and as the only files allowed in the output.
const std::vector<std::string> kGeneratedFiles = {
    "back.png",          "ball.png",          "ball_shadow.png", "cubetex.png",    "fonti.png",       "fonti_big.png",
    "scanlines.png",     "stars.png",         "stars2.png",      "wav/fx2b.wav",   "wav/hnoise.wav",  "wav/ramp_64.wav",
    "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",  "wav/tri_64.wav", "wav/zero_64.wav",
};

TEST(AssetRegeneration, WritesTheCommittedBytesAndNothingElse) {
  const TempFolder scratch;
  const fs::path out = scratch.Path() / "out";
  ASSERT_EQ(RunTool("asset-gen", Quoted(out)).status, 0);

  for (const std::string& name : kGeneratedFiles) {
    const fs::path made = out / name;
    // The committed copies live in the data folder beside the test binaries.
    const fs::path committed = BinFolder() / "data" / name;
    ASSERT_TRUE(fs::exists(made)) << name << " was not generated";
    ASSERT_TRUE(fs::exists(committed)) << name << " is not committed";
    // Compared as whole byte contents, so any difference at all fails.
    EXPECT_TRUE(ReadWholeFile(made) == ReadWholeFile(committed)) << name << " differs from the committed file";
  }

  const std::set<std::string> expected(kGeneratedFiles.begin(), kGeneratedFiles.end());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives forward slashes on every platform, so nested names match entries such
    // as wav/saw_64.wav.
    const std::string name = entry.path().lexically_relative(out).generic_string();
    EXPECT_TRUE(expected.count(name) == 1) << "unexpected generated file " << name;
  }
}

TEST(AssetRegeneration, FailsWithoutAnUsableOutputFolder) {
  const TempFolder scratch;
  const fs::path blocker = scratch.Write("a-file", "not a folder");

  // Status 2 marks a wrong number of arguments, status 1 an output folder that cannot be used;
  // both are expected to be told apart.
  EXPECT_EQ(RunTool("asset-gen", "").status, 2) << "no output folder given";
  EXPECT_EQ(RunTool("asset-gen", "one two").status, 2) << "two output folders given";
  EXPECT_EQ(RunTool("asset-gen", Quoted(blocker / "out")).status, 1) << "output folder below a file";
}

// With a file size limit of 0 every write fails: the files already in the
// folder stay as they were, and no partial file is left beside them.
TEST(AssetRegeneration, AFailedWriteKeepsTheFilesThatWereThere) {
  const TempFolder scratch;
  const fs::path out = scratch.Path() / "out";
  // Old contents the failed run must neither replace nor add beside.
  scratch.Write("out/back.png", "old");
  scratch.Write("out/wav/saw_64.wav", "old");

  EXPECT_EQ(RunToolWithNoRoom("asset-gen", Quoted(out)), 1);

  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(out).generic_string());
  }
  // Directory iteration order is unspecified, so the names are sorted before being compared with
  // the sorted list.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"back.png", "wav/saw_64.wav"}));
  EXPECT_EQ(scratch.Read("out/back.png"), "old");
  EXPECT_EQ(scratch.Read("out/wav/saw_64.wav"), "old");
}

}  // namespace
