/*
 * For each of the twelve song table entries, checks that the song source beside the test program
 * compiles byte for byte to the committed data file, and that the source's title matches the
 * table's. The fixture turns the entry into the source path, so both tests read the same source.
 */
#include <gtest/gtest.h>

#include <string>

#include "intro/song_table.h"
#include "song_file.h"
#include "support/bin_folder.h"
#include "support/whole_file.h"

namespace {

// "songs/neonrise.dat" -> "neonrise"
std::string Stem(const SongEntry& entry) {
  const std::string file = entry.file;
  // The six-character folder prefix and four-character extension are cut by fixed counts, so every
  // table file must have that shape.
  return file.substr(6, file.size() - 6 - 4);
}

class CommittedSongTest : public testing::TestWithParam<int> {
 protected:
  // Declared before source, so it is set first; source is built from it.
  const SongEntry& entry = songTable[GetParam()];
  // The build links the song sources and the data folder beside the test program.
  const std::string source = (BinFolder() / "song-sources" / (Stem(entry) + ".song")).string();
};

TEST_P(CommittedSongTest, RecompilesToTheCommittedBytes) {
  const std::string text = ReadWholeFile(source);
  ASSERT_FALSE(text.empty()) << source;
  const std::string committed = ReadWholeFile(BinFolder() / "data" / entry.file);
  ASSERT_FALSE(committed.empty()) << entry.file;
  // EXPECT_TRUE on == keeps a mismatch report to the two names rather than printing both byte
  // strings.
  EXPECT_TRUE(CompileSong(text, source) == committed) << entry.file << " is not what " << source << " compiles to";
}

TEST_P(CommittedSongTest, CarriesTheTitleOfItsKey) {
  EXPECT_EQ(ReadSongSource(ReadWholeFile(source), source).title, entry.title);
}

// The range assumes the table holds exactly twelve entries.
INSTANTIATE_TEST_SUITE_P(SongTable, CommittedSongTest, testing::Range(0, 12),
                         [](const testing::TestParamInfo<int>& info) { return Stem(songTable[info.param]); });

}  // namespace
