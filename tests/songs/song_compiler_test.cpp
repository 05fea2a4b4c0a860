/*
 * Pins the song compiler's output to the byte layout the replay's loader reads, then loads a
 * compiled song into the player and reads its cells back. Further checks cover the largest values
 * each field allows and the exact message for every kind of broken source. The last tests run the
 * song-compiler tool, checking its output, its exit statuses and that it writes nothing when it
 * fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/object.h"
#include "replay/zorv_play.h"
#include "song_file.h"
#include "support/tool_run.h"

namespace {

// One instrument, two patterns (the second breaks after two rows), three positions.
const std::string kSmallSong = R"(; a small song
title "Small Song"
speed 3
instrument 2 "pluck" wave 3 detune 6 drop 1 alternate 2 depth 15 decay 4 arpstep 2 arp2 4 arp3 7
order 0 1 0
pattern 0
i823 .... .... ....
#... .... .... ....
)" + [] {
  // Rows 2 to 31 of pattern 0 fill it to its full 32 rows, each with a note off and volume F in
  // voice 3, so pattern 0 needs no break.
  std::string rows;
  for (int i = 2; i < 32; ++i) rows += ".... .... .... <F..\n";
  return rows;
}() + R"(pattern 1
yA.. sb24 .... ....
-... .... .... ....
)";

// Reads the byte as unsigned, so stored values of 128 to 255 compare as those numbers rather than
// as negatives.
int Code(const std::string& bytes, size_t at) { return static_cast<unsigned char>(bytes.at(at)); }

TEST(SongLayout, PlacesEverySectionWhereTheLoaderReadsIt) {
  const std::string bytes = CompileSong(kSmallSong, "small.song");
  const int m = 2;
  // Every size is 1163 plus 512 bytes per stored pattern; with m = 2 that is 2187. The fixed part
  // ends with the 21-byte names of instruments 1 to 31, starting at 512 + 512m, and 512 + 31 * 21
  // = 1163.
  ASSERT_EQ(bytes.size(), 1163u + 512u * m);
  EXPECT_EQ(bytes.substr(0, 4), "ZRV1");
  // The positions byte is the length of the order list, here 0 1 0.
  EXPECT_EQ(Code(bytes, 4), 3);  // positions
  EXPECT_EQ(Code(bytes, 5), 3);  // speed
  // The count of stored patterns, here 0 and 1.
  EXPECT_EQ(Code(bytes, 6), m);

  // Row r of pattern p in column block b sits at 7 + 32m * b + 32p + r.
  const auto cell = [&](int block, int pattern, int row) { return bytes.at(7 + 32 * m * block + 32 * pattern + row); };
  // Block b is field * 4 + voice, with the fields note, volume, instrument, octave in that order;
  // block 4 is voice 0's volume.
  EXPECT_EQ(cell(0, 0, 0), 'i');   // note, voice 0
  EXPECT_EQ(cell(4, 0, 0), '8');   // volume
  EXPECT_EQ(cell(8, 0, 0), '2');   // instrument
  EXPECT_EQ(cell(12, 0, 0), '3');  // octave
  EXPECT_EQ(cell(0, 0, 1), '#');
  EXPECT_EQ(cell(3, 0, 31), '<');
  // Block 7 is voice 3's volume, and row 31 holds "<F..", so its 'F' is read here as 'f'.
  EXPECT_EQ(cell(7, 0, 31), 'f');   // hex digits are stored in lower case
  EXPECT_EQ(cell(15, 0, 31), '0');  // "." in a digit place is 0
  EXPECT_EQ(cell(4, 1, 0), 'a');
  EXPECT_EQ(cell(1, 1, 0), 's');
  EXPECT_EQ(cell(5, 1, 0), 'b');
  EXPECT_EQ(cell(9, 1, 0), '2');
  EXPECT_EQ(cell(13, 1, 0), '4');
  EXPECT_EQ(cell(0, 1, 1), '-');
  // Rows after a break are stored empty.
  EXPECT_EQ(cell(0, 1, 2), '.');
  // Pattern 1's digit places after its break read '0', just as note places read '.'.
  EXPECT_EQ(cell(4, 1, 31), '0');

  // The order list follows the 512m pattern bytes: 7 + 1024 = 1031 here. It has 256 places, and
  // those past the last position are 0.
  const size_t order = 7 + 512 * m;
  EXPECT_EQ(Code(bytes, order + 0), 0);
  EXPECT_EQ(Code(bytes, order + 1), 1);
  EXPECT_EQ(Code(bytes, order + 2), 0);
  EXPECT_EQ(Code(bytes, order + 255), 0);

  // After the 256 order bytes, 7 + 256 = 263, each instrument takes 8 values at 8 * its number.
  // Instrument 0 is never defined and stays all 0.
  const size_t instruments = 263 + 512 * m;
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Code(bytes, instruments + j), 0) << "instrument 0 value " << j;
  // The fourth value packs alternate into the high four bits and depth into the low four: 2 * 16 +
  // 15 = 47.
  const int pluck[8] = {3, 6, 1, 2 * 16 + 15, 4, 2, 4, 7};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Code(bytes, instruments + 16 + j), pluck[j]) << "value " << j;

  // Names start with instrument 1, so instrument n's name sits at names + 21 * (n - 1), padded
  // with spaces to 21 characters; an undefined instrument's name is all spaces.
  const size_t names = 512 + 512 * m;
  EXPECT_EQ(bytes.substr(names, 21), std::string(21, ' '));  // instrument 1
  EXPECT_EQ(bytes.substr(names + 21, 21), "pluck" + std::string(16, ' '));
  EXPECT_EQ(bytes.substr(names + 30 * 21, 21), std::string(21, ' '));  // instrument 31
}

// Writes the compiled bytes to a file and has the player load them, so the layout above is also
// checked against the real loader.
TEST(SongLayout, LoadsIntoThePlayerAsCompiled) {
  const TempFolder folder;
  const std::string path = folder.Write("small.dat", CompileSong(kSmallSong, "small.song"));
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  ASSERT_TRUE(StringsEqual(player->LoadSong(MakeString(path)), MakeString("File Loaded...")));
  // songRows is the order length times 32 rows: 3 * 32 = 96.
  EXPECT_EQ(player->songRows, 3 * 32);
  EXPECT_EQ(player->speed, 3);
  EXPECT_EQ((*player->order)[0], 0);
  EXPECT_EQ((*player->order)[1], 1);
  EXPECT_EQ((*player->order)[2], 0);
  const int pluck[8] = {3, 6, 1, 2 * 16 + 15, 4, 2, 4, 7};
  for (int j = 0; j < 8; ++j) EXPECT_EQ((*player->instruments)[16 + j], pluck[j]) << "value " << j;
  // The player's column strings hold pattern p row r at 32p + r, so 32 + 1 is row 1 of pattern 1,
  // where its break sits.
  EXPECT_EQ(player->ParseNote(player->column[0], 0), 24);        // "i"
  EXPECT_EQ(player->ParseNote(player->column[0], 1), 129);       // "#": slide up
  EXPECT_EQ(player->ParseNote(player->column[3], 31), 128);      // "<": note off
  EXPECT_EQ(player->ParseNote(player->column[0], 32 + 1), 130);  // "-": pattern break
  EXPECT_EQ(player->ParseNote(player->column[1], 32), 1);        // "s"
  // Pattern 1 row 0 of voice 0 has volume 'a', which reads as 10; row 31 of pattern 0 in voice 3
  // has 'f', which reads as 15.
  EXPECT_EQ(player->ParseHexDigit(SliceString(player->column[4], 32, 33)), 10);
  EXPECT_EQ(player->ParseHexDigit(SliceString(player->column[7], 31, 32)), 15);
  EXPECT_EQ(player->ParseHexDigit(SliceString(player->column[9], 32, 33)), 2);
  EXPECT_EQ(ParseInteger(SliceString(player->column[12], 0, 1)), 3);
  EXPECT_EQ(ParseInteger(SliceString(player->column[13], 32, 33)), 4);
  // The player indexes names by instrument number, and the name keeps its 16 padding spaces.
  EXPECT_TRUE(StringsEqual((*player->instrumentNames)[2], MakeString("pluck" + std::string(16, ' '))));
}

// Every field at its upper limit: 255 patterns that each hold only a break, an order list naming
// all 255, and instrument 15 with each value at its largest. The title " !z" uses the lowest and
// highest allowed character codes, 32 and 122.
TEST(SongLayout, AllowsTheLargestValues) {
  std::string patterns;
  for (int p = 0; p < 255; ++p) patterns += "pattern " + std::to_string(p) + "\n-... .... .... ....\n";
  std::string order = "order 0";
  for (int i = 1; i < 255; ++i) order += " " + std::to_string(i);
  const std::string bytes = CompileSong(
      "title \" !z\"\nspeed 255\ninstrument 15 \"twenty-one characters\" wave 7 "
      "detune 255 drop 128 alternate 15 depth 15 decay 255 arpstep 255 arp2 255 "
      "arp3 255\n" +
          order + "\n" + patterns,
      "big.song");
  // 1163 + 512 * 255 = 131723 bytes.
  ASSERT_EQ(bytes.size(), 1163u + 512u * 255);
  EXPECT_EQ(Code(bytes, 4), 255);
  EXPECT_EQ(Code(bytes, 5), 255);
  EXPECT_EQ(Code(bytes, 6), 255);
  // The last of the 255 order places holds pattern 254.
  EXPECT_EQ(Code(bytes, 7 + 512 * 255 + 254), 254);
  // Instrument 15's fourth value is alternate 15 and depth 15 packed together: 15 * 16 + 15 = 255.
  EXPECT_EQ(Code(bytes, 263 + 512 * 255 + 8 * 15 + 3), 255);
}

// One mistake: the test name shown by gtest, the broken source, and the exact message CompileSong
// must throw for it.
struct BrokenSource {
  const char* what;
  std::string source;
  std::string message;
};

// Lines 1 to 5 of kValid are the header; a row added at the end is line 7.
const std::string kValid =
    "title \"T\"\nspeed 4\ninstrument 1 \"lead\" wave 3 decay 5\norder 0\npattern 0\ni81. .... .... ....\n";
const std::string kBreak = "-... .... .... ....\n";

// Swaps one line of the seven-line valid song for the replacement. Every other line keeps its
// number, since an empty replacement still leaves a line.
std::string WithLine(int line, const std::string& replacement) {
  std::istringstream in(kValid + kBreak);
  std::string out, text;
  for (int i = 1; std::getline(in, text); ++i) out += (i == line ? replacement : text) + "\n";
  return out;
}

std::string TooManyPatterns() {
  std::string source = kValid + kBreak;
  for (int p = 1; p <= 255; ++p) source += "pattern " + std::to_string(p) + "\n" + kBreak;
  return source;
}

void PrintTo(const BrokenSource& broken, std::ostream* out) { *out << broken.what; }

class BrokenSourceTest : public testing::TestWithParam<BrokenSource> {};

// A source that compiles fails the test. An exception of any other type escapes the catch, and
// gtest reports it as a failure.
TEST_P(BrokenSourceTest, StopsWithTheFileLineAndReason) {
  try {
    CompileSong(GetParam().source, "bad.song");
    FAIL() << "compiled without complaint";
  } catch (const SongSourceError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BrokenSourceTest,
    testing::Values(
        BrokenSource{"UnknownNote", WithLine(6, "i81. .... k... ...."), "bad.song:6: unknown note 'k' in voice 2"},
        BrokenSource{"UpperCaseNote", WithLine(6, "I81. .... .... ...."), "bad.song:6: unknown note 'I' in voice 0"},
        BrokenSource{"VolumeNotHex", WithLine(6, "i81. .g.. .... ...."),
                     "bad.song:6: volume 'g' in voice 1 is not a hexadecimal digit"},
        BrokenSource{"OctaveNotDecimal", WithLine(6, "i81a .... .... ...."),
                     "bad.song:6: octave 'a' in voice 0 is not a digit 0 to 9"},
        BrokenSource{"NoteTooHigh", WithLine(6, "i81. .... .... 6814"),
                     "bad.song:6: note '6' at octave 4 in voice 3 is too high to play (its key number plus 12 per "
                     "octave must be at most 67)"},
        BrokenSource{"CellTooShort", WithLine(6, "i81 .... .... ...."),
                     "bad.song:6: cell 'i81' of voice 0 needs four characters: note, volume, instrument, octave"},
        BrokenSource{"ThreeCells", WithLine(6, "i81. .... ...."), "bad.song:6: a row needs four cells, one per voice"},
        BrokenSource{"TooManyPatterns", TooManyPatterns(),
                     "bad.song:516: too many patterns: a song stores at most 255 (0 to 254)"},
        BrokenSource{"PatternOutOfSequence", kValid + kBreak + "pattern 2\n" + kBreak,
                     "bad.song:8: pattern 2 comes where pattern 1 is due: patterns are numbered 0, 1, 2 ... in order"},
        BrokenSource{"ShortPatternWithoutBreak", kValid + "pattern 1\n",
                     "bad.song:5: pattern 0 holds 1 of its 32 rows: give all 32, or end it early with a break ('-')"},
        BrokenSource{"ThirtyThreeRows",
                     [] {
                       std::string source = kValid;
                       for (int i = 0; i < 32; ++i) source += ".... .... .... ....\n";
                       return source;
                     }(),
                     "bad.song:38: pattern 0 has more than 32 rows"},
        BrokenSource{"OrderNamesMissingPattern", WithLine(4, "order 0 1"),
                     "bad.song:4: the order list names pattern 1, which is not stored"},
        BrokenSource{"OrderStartsElsewhere", WithLine(4, "order 1") + "pattern 1\n" + kBreak,
                     "bad.song:4: the order list must start with pattern 0: the song's first row is always read "
                     "from it"},
        BrokenSource{"TitleAbove122", WithLine(1, "title \"Curly {}\""),
                     "bad.song:1: the title holds the character code 123 (allowed: 32 to 122)"},
        BrokenSource{"TitleBelow32", WithLine(1, "title \"Tab\tbed\""),
                     "bad.song:1: the title holds the character code 9 (allowed: 32 to 122)"},
        BrokenSource{"TitleMissing", WithLine(1, ""), "bad.song: the song has no title"},
        BrokenSource{"SpeedZero", WithLine(2, "speed 0"), "bad.song:2: speed 0 does not fit (1 to 255)"},
        BrokenSource{"SpeedNotNumber", WithLine(2, "speed fast"), "bad.song:2: speed needs a number, not 'fast'"},
        BrokenSource{"DetuneTooLarge", WithLine(3, "instrument 1 \"lead\" wave 3 decay 5 detune 256"),
                     "bad.song:3: detune 256 does not fit (0 to 255)"},
        BrokenSource{"WaveOutsidePairs", WithLine(3, "instrument 1 \"lead\" wave 8 decay 5"),
                     "bad.song:3: wave 8 does not fit (1 to 7)"},
        BrokenSource{"AlternateTooLarge", WithLine(3, "instrument 1 \"lead\" wave 3 decay 5 alternate 16"),
                     "bad.song:3: alternate 16 does not fit (0 to 15)"},
        BrokenSource{"SilentDecay", WithLine(3, "instrument 1 \"lead\" wave 3 decay 0"),
                     "bad.song:3: decay 0 does not fit (1 to 255)"},
        BrokenSource{"InstrumentZero", WithLine(3, "instrument 0 \"lead\" wave 3 decay 5"),
                     "bad.song:3: instrument number 0 does not fit (1 to 15)"},
        BrokenSource{"UnknownValue", WithLine(3, "instrument 1 \"lead\" wave 3 decay 5 vibrato 2"),
                     "bad.song:3: unknown instrument value 'vibrato'"},
        BrokenSource{"NoWave", WithLine(3, "instrument 1 \"lead\" decay 5"), "bad.song:3: instrument 1 has no wave"},
        BrokenSource{"LongName", WithLine(3, "instrument 1 \"twenty-two characters!\" wave 3 decay 5"),
                     "bad.song:3: the instrument name is longer than 21 characters"},
        BrokenSource{"UndefinedInstrument", WithLine(6, "i81. .... .... .88."),
                     "bad.song:6: instrument 8 is used but not defined"},
        BrokenSource{"UnclosedQuote", WithLine(1, "title \"Open"), "bad.song:1: a quoted text is not closed"},
        BrokenSource{"UnknownDirective", WithLine(2, "tempo 4"), "bad.song:2: unknown directive 'tempo'"},
        // A long token is cut after 40 bytes, or before a UTF-8 sequence that would straddle the cut.
        BrokenSource{"LongDirective", WithLine(2, std::string(41, 'x')),
                     "bad.song:2: unknown directive '" + std::string(40, 'x') + "...'"},
        BrokenSource{"FortyDigitSpeed", WithLine(2, "speed " + std::string(40, '1')),
                     "bad.song:2: speed needs a number, not '" + std::string(40, '1') + "'"},
        BrokenSource{"LongCellCutBetweenCharacters",
                     WithLine(6,
                              [] {
                                std::string cell = "i";
                                for (int i = 0; i < 30; ++i) cell += u8"\u00e9";
                                return cell + " .... .... ....";
                              }()),
                     [] {
                       std::string shown = "i";
                       for (int i = 0; i < 19; ++i) shown += u8"\u00e9";
                       return "bad.song:6: cell '" + shown +
                              "...' of voice 0 needs four characters: note, volume, instrument, octave";
                     }()},
        BrokenSource{"ValuesFormingUtf8", WithLine(3, "instrument 1 \"lead\" wave 3 detune 195 drop 169 decay 5"),
                     "bad.song: the song's values of 128 and more would read as UTF-8 text, not one character per "
                     "byte; change one of them"}),
    [](const testing::TestParamInfo<BrokenSource>& info) { return std::string(info.param.what); });

// The tool's output must equal CompileSong's even though the tool is given a different source
// path, so the path must not reach the bytes.
TEST(SongCompilerTool, WritesTheSongFile) {
  const TempFolder folder;
  const std::string source = folder.Write("small.song", kSmallSong);
  const ToolRun run = RunTool("song-compiler", Quoted(source) + " " + Quoted(folder.Path("small.dat")));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(folder.Read("small.dat"), CompileSong(kSmallSong, "small.song"));
  EXPECT_EQ(run.errors, "");
}

// The error line starts with the source path exactly as the tool was given it, followed by the
// line number.
TEST(SongCompilerTool, ReportsAMistakeAndWritesNothing) {
  const TempFolder folder;
  const std::string source = folder.Write("broken.song", WithLine(6, "i81. .... k... ...."));
  const ToolRun run = RunTool("song-compiler", Quoted(source) + " " + Quoted(folder.Path("broken.dat")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, source + ":6: unknown note 'k' in voice 2\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("broken.dat")));
}

TEST(SongCompilerTool, SaysWhatIsWrongWithTheSourcePathAndWritesNothing) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.Path("folder.song"));
  // A fifo with no writer: opening or reading it would block, so the tool must refuse it by its
  // file type alone.
  ASSERT_EQ(mkfifo(folder.Path("fifo.song").c_str(), 0600), 0);
  std::ofstream(folder.Path("huge.song"));
  std::filesystem::resize_file(folder.Path("huge.song"), kMaxSourceBytes + 1);  // sparse
  const std::string out = folder.Path("out.dat");
  const struct {
    std::string source;
    std::string problem;
  } cases[] = {
      {folder.Path("absent.song"), "does not exist"},
      {folder.Path("folder.song"), "is a folder, not a file"},
      {folder.Path("fifo.song"), "is not a regular file"},  // no writer: a read would wait for ever
      {"/dev/zero", "is not a regular file"},               // a read would never end
      {folder.Path("huge.song"), "is larger than " + std::to_string(kMaxSourceBytes) + " bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // The output path is the same in every case, so the check that it does not exist also shows
    // that no earlier case left it behind.
    const ToolRun run = RunToolBounded("song-compiler", Quoted(c.source) + " " + Quoted(out));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, c.source + ": " + c.problem + "\n");
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// A wrong argument count exits with status 2 and the usage line, not with status 1 as source
// mistakes do.
TEST(SongCompilerTool, RejectsWrongArguments) {
  const ToolRun oneArgument = RunTool("song-compiler", "only-one-argument");
  EXPECT_EQ(oneArgument.status, 2);
  EXPECT_EQ(oneArgument.errors, "usage: song-compiler SOURCE.song OUT.dat\n");
}

}  // namespace
