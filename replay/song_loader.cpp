// The song file, one character per byte (positions count characters):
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
// Every value is a character code, so m is at most 65535 and every position
// below fits an int (checked below). A text cut short reads as zeros past its
// end (CharCodeAt) and gives short or empty slices (SliceString clamps).

#include <climits>

#include "platform/files.h"
#include "replay/zorv_play.h"

namespace {

constexpr const char* kWaveFiles[8] = {
    "wav/ramp_64.wav", "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",
    "wav/fx2b.wav",    "wav/tri_64.wav",    "wav/hnoise.wav",    "wav/zero_64.wav",
};

constexpr int kStoredRows = 256 * 32;
constexpr long long kLargestCode = 65535;
static_assert(1163 + 512 * kLargestCode <= INT_MAX, "song positions must fit an int");

}  // namespace

String c_zorvPlay::LoadSong(const String& path) {
  for (int entry = 0; entry < 8; ++entry) wave[entry] = LoadSoundFile(MakeString(kWaveFiles[entry]));

  const String text = LoadTextFile(path);
  if (StringLength(text) == 0) return MakeString("Loading Failed!");

  songRows = CharCodeAt(text, 4) * 32;
  const int s = CharCodeAt(text, 5);
  speed = s == 0 ? 5 : s;
  const int m = CharCodeAt(text, 6);
  const int blockLength = 32 * m;

  // Patterns the file does not store read as empty rows: note ".", digits "0".
  const int fillLength = m <= 255 ? kStoredRows - blockLength : 0;
  for (int b = 0; b < 16; ++b) {
    const int start = 7 + blockLength * b;
    const String stored = SliceString(text, start, start + blockLength);
    StringBuilder filled(StringLength(stored) + fillLength);
    filled.Append(stored);
    filled.Append(b < 4 ? u'.' : u'0', fillLength);
    column[b] = filled.Build();
  }

  const int orderStart = 7 + 512 * m;
  for (int i = 0; i < 256; ++i) (*order)[i] = CharCodeAt(text, orderStart + i);
  const int instrumentStart = 263 + 512 * m;
  for (int i = 0; i < 249; ++i) (*instruments)[i] = CharCodeAt(text, instrumentStart + i);
  const int namesStart = 512 + 512 * m;
  for (int k = 1; k <= 31; ++k) {
    (*instrumentNames)[k] = SliceString(text, namesStart + 21 * (k - 1), namesStart + 21 * k);
  }
  return MakeString("File Loaded...");
}
