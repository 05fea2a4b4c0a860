/*
 * Tests how LoadSong turns a song text file into sixteen column strings, an order table,
 * instrument values, instrument names, a row count and a speed, and which status string it
 * returns. SongLoader writes the given bytes to song.dat in the fixture's folder and loads that
 * path. SongBuilder lays out the text, and SingleByteFile or Utf16File encodes it. The
 * parameterised SongLayout cases vary the number of stored patterns and the encoding. The other
 * tests cover header values, missing and empty files, running short of memory, a byte order mark,
 * UTF-8 decoding and text cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay_fixture.h"

#ifndef _WIN32
#include <unistd.h>

#include "support/address_space.h"
#endif

namespace {

// Copies the String's units into a std::u16string so gtest can compare and print them.
std::u16string Units(const String& text) { return std::u16string(text.View()); }

class SongLoader : public ReplayTest {
 protected:
  // Each call overwrites song.dat, so a test sees only its latest file; the loader's status string
  // is returned.
  String LoadFile(const std::string& bytes) { return player->LoadSong(MakeString(folder.Write("song.dat", bytes))); }
};

struct LayoutCase {
  int patterns;
  bool wide;  // units above 255 need a UTF-16 file
  // Expected length of each of the 16 columns: 8192 is 256 patterns of 32 rows, and 300 patterns
  // give 300 * 32 = 9600.
  int columnLength;
};

class SongLayout : public SongLoader, public testing::WithParamInterface<LayoutCase> {};

TEST_P(SongLayout, SpreadsTheTextOverColumnsTablesAndNames) {
  const LayoutCase c = GetParam();
  const int m = c.patterns;
  SongBuilder song(m);
  const char16_t high = c.wide ? u'\x1234' : u'\xC8';
  // Three positions give the 96 song rows checked below (3 * 32).
  song.Positions(3).Speed(6).Order(0, 1).Order(255, high).InstrumentValue(0, 2).InstrumentValue(248, high);
  song.Name(1, u"first").Name(31, u"last of thirty-one...");
  if (m > 0) {
    song.Row(0, 0, 0, u'q', u'8', u'1', u'3');
    song.Row(m - 1, 31, 3, u'p', u'f', u'e', u'9');
  }
  // Units past what the header describes must not reach any table.
  const std::u16string units = song.Units() + u"trailing text is ignored";
  const String status = LoadFile(c.wide ? Utf16File(units) : SingleByteFile(units));

  EXPECT_TRUE(StringsEqual(status, MakeString("File Loaded...")));
  const c_zorvPlay& p = *player;
  EXPECT_EQ(p.songRows, 96);
  EXPECT_EQ(p.speed, 6);
  // Units each column takes from the text; for m = 2 that is 64, and the rest of the column is
  // padding.
  const int stored = 32 * m;
  for (int b = 0; b < 16; ++b) {
    SCOPED_TRACE("column " + std::to_string(b));
    const std::u16string column = Units(p.column[b]);
    ASSERT_EQ(static_cast<int>(column.size()), c.columnLength);
    // Columns follow each other in the text from unit 7 on; for m = 2, column 3 starts at 7 + 64 *
    // 3 = 199.
    EXPECT_EQ(column.substr(0, stored), units.substr(7 + static_cast<size_t>(stored * b), stored));
    // Padding is '.' in columns 0 to 3 and '0' in columns 4 to 15.
    EXPECT_EQ(column.substr(stored), std::u16string(column.size() - stored, b < 4 ? u'.' : u'0'));
  }
  if (m > 0) {
    // A row's first and last units land in columns voice and voice + 12, at the row's place in the
    // stored text.
    EXPECT_EQ(CharCodeAt(p.column[0], 0), u'q');
    EXPECT_EQ(CharCodeAt(p.column[12], 0), u'3');
    EXPECT_EQ(CharCodeAt(p.column[3], stored - 1), u'p');
    EXPECT_EQ(CharCodeAt(p.column[15], stored - 1), u'9');
  }
  EXPECT_EQ((*p.order)[0], 1);
  EXPECT_EQ((*p.order)[255], high);
  EXPECT_EQ((*p.instruments)[0], 2);
  EXPECT_EQ((*p.instruments)[248], high);
  for (int i = 249; i < 255; ++i) EXPECT_EQ((*p.instruments)[i], 0) << i;
  EXPECT_EQ(StringLength((*p.instrumentNames)[0]), 0);
  // Names are padded with spaces to 21 units, the length of the full name in slot 31.
  EXPECT_EQ(Units((*p.instrumentNames)[1]), u"first" + std::u16string(16, u' '));
  EXPECT_EQ(Units((*p.instrumentNames)[31]), u"last of thirty-one...");
}

// Two patterns fit in single bytes; the wide cases need UTF-16 for 0x1234, and 300 patterns go
// past the 8192-unit padding.
INSTANTIATE_TEST_SUITE_P(StoredPatterns, SongLayout,
                         testing::Values(LayoutCase{0, false, 8192}, LayoutCase{2, false, 8192},
                                         LayoutCase{256, true, 8192}, LayoutCase{300, true, 9600}),
                         [](const auto& info) { return "m" + std::to_string(info.param.patterns); });

TEST_F(SongLoader, ReadsTheHeaderAsItIs) {
  struct Case {
    char16_t positions, ticks;
    int songRows, speed;
  };
  // Song rows are positions * 32 (255 gives 8160), and the speed is taken unchanged, even with
  // zero positions.
  for (const Case c : {Case{4, 0, 128, 5}, Case{1, 1, 32, 1}, Case{0, 7, 0, 7}, Case{255, 255, 8160, 255}}) {
    SCOPED_TRACE(std::to_string(c.positions) + " positions, speed " + std::to_string(c.ticks));
    Root<c_zorvPlay> fresh = AllocateObject<c_zorvPlay>();
    fresh->LoadSong(MakeString(
        folder.Write("header.dat", SingleByteFile(SongBuilder(0).Positions(c.positions).Speed(c.ticks).Units()))));
    EXPECT_EQ(fresh->songRows, c.songRows);
    EXPECT_EQ(fresh->speed, c.speed);
  }
}

TEST_F(SongLoader, MissingOrEmptySongFileLeavesTheSongStateAlone) {
  // One path is never written and the other is written empty.
  for (const std::string& path : {folder.Path("absent.dat"), folder.Write("empty.dat", "")}) {
    SCOPED_TRACE(path);
    Root<c_zorvPlay> fresh = AllocateObject<c_zorvPlay>();
    EXPECT_TRUE(StringsEqual(fresh->LoadSong(MakeString(path)), MakeString("Loading Failed!")));
    ExpectNewSongState(*fresh);
  }
}

#ifndef _WIN32
// Short of memory for its song file, whether for its bytes or for its text,
// the loader fails as it does for a missing file rather than ending the program.
TEST_F(SongLoader, SongFileLargerThanTheMemoryLeftFailsToLoad) {
  // Half the file size leaves too little room for the bytes. One and a half times leaves room for
  // the bytes but not for two bytes per unit of text.
  if (!AddressSpaceLimitHolds()) GTEST_SKIP() << "no limit on the address space holds here";
  // Each check runs in a forked child, so the address-space limit never reaches the test process.
  GTEST_FLAG_SET(death_test_style, "fast");
  constexpr size_t kFileBytes = 16u << 20;
  const String path = MakeString(folder.Write("large.dat", std::string(kFileBytes, 'P')));
  for (const size_t memoryLeft : {kFileBytes / 2, kFileBytes + kFileBytes / 2}) {
    SCOPED_TRACE(std::to_string(memoryLeft) + " bytes left");
    const auto failsToLoad = [&] {
      return LimitAddressSpace(memoryLeft) && StringsEqual(player->LoadSong(path), MakeString("Loading Failed!"));
    };
    // The child's exit code carries the result, and _exit skips the child's own gtest teardown.
    EXPECT_EXIT(_exit(failsToLoad() ? 0 : 1), testing::ExitedWithCode(0), "");
  }
}
#endif

// The samples come from the data folder beside the test program; they load
// whether or not the song does.
TEST_F(SongLoader, LoadsTheEightSamplesEvenWithoutASong) {
  EXPECT_TRUE(StringsEqual(player->LoadSong(MakeString("songs/no such song.dat")), MakeString("Loading Failed!")));
  // Each of the eight waves is set even though the load failed.
  for (int w = 0; w < 8; ++w) EXPECT_NE(player->wave[w], nullptr) << w;
}

TEST_F(SongLoader, ByteOrderMarkBeforeInvalidUtf8IsDroppedAndBytesReadOneEach) {
  const std::u16string units = SongBuilder(1).Speed(3).Order(7, 0xFF).InstrumentValue(5, 0x80).Units();
  // The three leading bytes are the UTF-8 byte order mark; the 0xFF and 0x80 units that follow are
  // not valid UTF-8.
  LoadFile("\xEF\xBB\xBF" + SingleByteFile(units));
  EXPECT_EQ(player->speed, 3);
  EXPECT_EQ((*player->order)[7], 0xFF);
  EXPECT_EQ((*player->instruments)[5], 0x80);
  // Column 4 still starts with the builder's zeros, so the mark moved no unit.
  EXPECT_EQ(Units(player->column[4]).substr(0, 32), std::u16string(32, u'0'));
}

TEST_F(SongLoader, ValidUtf8HighBytesAreDecodedAndShiftLaterPositions) {
  // C3 A9 is one character, so everything after it moves one place forward.
  const std::u16string units = SongBuilder(0).Order(0, 0xC3).Order(1, 0xA9).Order(2, 9).InstrumentValue(0, 4).Units();
  LoadFile(SingleByteFile(units));
  EXPECT_EQ((*player->order)[0], 0xE9);
  EXPECT_EQ((*player->order)[1], 9);
  // Instrument 0's unit ends up in order slot 255 after the one-place shift.
  EXPECT_EQ((*player->order)[255], 4);
}

TEST_F(SongLoader, TextShorterThanItsHeaderPromisesReadsZerosAndShortColumns) {
  struct Case {
    const char* name;
    std::string bytes;
    int firstColumnLength, otherColumnLength, speed;
  };
  // Keeps only the first 20 units: 7 before the columns and 13 of column 0.
  const std::u16string oneStoredPattern = SongBuilder(1).Row(0, 0, 0, u'q', u'8').Units().substr(0, 20);
  // With one stored pattern, columns are padded for the 255 patterns that are not stored, which is
  // 255 * 32. The 65535-pattern case gets no padding, and column 0 holds just "abc".
  const Case cases[] = {
      {"three characters", "abc", 8192, 8192, 5},
      {"cut inside the first column block", SingleByteFile(oneStoredPattern), 13 + 255 * 32, 255 * 32, 4},
      {"65535 patterns in ten characters",
       Utf16File(u"tune\x01\x02\xFFFF"
                 u"abc"),
       3, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Root<c_zorvPlay> fresh = AllocateObject<c_zorvPlay>();
    EXPECT_TRUE(
        StringsEqual(fresh->LoadSong(MakeString(folder.Write("short.dat", c.bytes))), MakeString("File Loaded...")));
    EXPECT_EQ(StringLength(fresh->column[0]), c.firstColumnLength);
    for (int b = 1; b < 16; ++b) EXPECT_EQ(StringLength(fresh->column[b]), c.otherColumnLength) << b;
    EXPECT_EQ(fresh->speed, c.speed);
    for (int i = 0; i < 256; ++i) EXPECT_EQ((*fresh->order)[i], 0) << i;
    for (int i = 0; i < 255; ++i) EXPECT_EQ((*fresh->instruments)[i], 0) << i;
    for (int k = 0; k < 32; ++k) EXPECT_EQ(StringLength((*fresh->instrumentNames)[k]), 0) << k;
    // The tables are all zeros, and the 200 ticks must still return.
    for (int t = 0; t < 200; ++t) fresh->PlayTick();
  }
}

}  // namespace
