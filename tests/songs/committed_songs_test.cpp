#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "intro/song_table.h"
#include "song_file.h"
#include "test_files.h"

namespace {

std::string SourceRoot() {
  const char* root = std::getenv("INTRO_SOURCE_DIR");
  return root ? root : "..";
}

// "songs/neonrise.dat" -> "neonrise"
std::string Stem(const SongEntry& entry) {
  const std::string file = entry.file;
  return file.substr(6, file.size() - 6 - 4);
}

class CommittedSongTest : public testing::TestWithParam<int> {
 protected:
  const SongEntry& entry = songTable[GetParam()];
  const std::string source = SourceRoot() + "/tools/song-compiler/songs/" + Stem(entry) + ".song";
};

TEST_P(CommittedSongTest, RecompilesToTheCommittedBytes) {
  const std::string text = ReadAll(source);
  ASSERT_FALSE(text.empty()) << source;
  const std::string committed = ReadAll(SourceRoot() + "/data/" + entry.file);
  ASSERT_FALSE(committed.empty()) << entry.file;
  EXPECT_TRUE(CompileSong(text, source) == committed) << entry.file << " is not what " << source << " compiles to";
}

TEST_P(CommittedSongTest, CarriesTheTitleOfItsKey) {
  EXPECT_EQ(ReadSongSource(ReadAll(source), source).title, entry.title);
}

INSTANTIATE_TEST_SUITE_P(SongTable, CommittedSongTest, testing::Range(0, 12),
                         [](const testing::TestParamInfo<int>& info) { return Stem(songTable[info.param]); });

}  // namespace
