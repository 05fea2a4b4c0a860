#pragma once
// The song file: what the loader reads, the song compiler writes and the tests
// and benchmarks build. One character per byte; positions count characters:
//
//   0                          4 header characters, not read
//   4                          P: positions; songRows = 32P
//   5                          S: ticks per row; speed = S, or 5 for 0
//   6                          m: stored patterns
//   7 + 32m*b, b = 0..15       column block b, 32m characters
//   7 + 512m                   order list, 256 pattern numbers
//   263 + 512m                 instrument table, 249 values
//   512 + 512m + 21(k-1)       name of instrument k = 1..31, 21 characters
//   1163 + 512m                end; anything after it is ignored
//
// Column block 4f + v holds field f (note, volume, instrument, octave) of
// voice v for every stored row: row r of pattern p is its character 32p + r.
// An empty row is note "." and digits "0". Every value is a character code,
// so m is at most 65535 and every position above fits an int.

#include <climits>

constexpr int kVoices = 4;
constexpr int kRowsPerPattern = 32;

constexpr int kPositionsAt = 4;
constexpr int kSpeedAt = 5;
constexpr int kStoredPatternsAt = 6;
constexpr int kColumnBlocksAt = 7;
constexpr int kColumnBlocks = 16;
constexpr int kOrderEntries = 256;
constexpr int kInstrumentTableLength = 249;
constexpr int kNamedInstruments = 31;
constexpr int kNameLength = 21;
constexpr int kLargestCharacterCode = 65535;

// Note characters: keys for the codes 0 to 28, semitones apart (piano keys on
// a QWERTZ keyboard: the bottom two letter rows for 0 to 11, the top letter row
// and the digit row for 12 to 28), then the signs for the codes of column_codes.h.
constexpr char kNoteKeys[] = "ysxdcvgbhnjmq2w3er5t6z7ui9o0p";
constexpr int kNoteKeyCount = sizeof kNoteKeys - 1;
constexpr char kSlideDownSign = '+';
constexpr char kNoteOffSign = '<';
constexpr char kSlideUpSign = '#';
constexpr char kPatternBreakSign = '-';
constexpr char kEmptyNoteSign = '.';

// The four fields of a row's cell, in the order of their column blocks.
enum ColumnField : int { noteField = 0, volumeField = 1, instrumentField = 2, octaveField = 3 };

constexpr int ColumnBlock(ColumnField field, int voice) { return kVoices * field + voice; }
// What a row that the file does not store holds in block b.
constexpr char EmptyColumnCharacter(int block) { return block < kVoices ? kEmptyNoteSign : '0'; }

constexpr int ColumnBlockLength(int m) { return kRowsPerPattern * m; }
constexpr int ColumnBlockStart(int m, int block) { return kColumnBlocksAt + ColumnBlockLength(m) * block; }
constexpr int OrderListStart(int m) { return ColumnBlockStart(m, kColumnBlocks); }
constexpr int InstrumentTableStart(int m) { return OrderListStart(m) + kOrderEntries; }
constexpr int InstrumentNameStart(int m, int k) {
  return InstrumentTableStart(m) + kInstrumentTableLength + kNameLength * (k - 1);
}
constexpr int SongFileLength(int m) { return InstrumentNameStart(m, kNamedInstruments + 1); }

static_assert(OrderListStart(0) == 7 && InstrumentTableStart(0) == 263 && InstrumentNameStart(0, 1) == 512 &&
                  SongFileLength(0) == 1163 && SongFileLength(1) == 1163 + 512,
              "the positions of the table above");
static_assert(1163 + 512 * static_cast<long long>(kLargestCharacterCode) <= INT_MAX, "song positions must fit an int");

// A voice sounds a note number up to this: code - 24 + 12 * octave.
constexpr int kHighestPlayableNote = 43;
