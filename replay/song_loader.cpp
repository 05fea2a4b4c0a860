// Reads the song file laid out in song_format.h. A text cut short reads as
// zeros past its end (CharCodeAt) and gives short or empty slices (SliceString
// clamps), so no file can make the loader read outside its text.

#include "platform/files/files.h"
#include "replay/song_format.h"
#include "replay/zorv_play.h"

namespace {

constexpr const char* kWaveFiles[8] = {
    "wav/ramp_64.wav", "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",
    "wav/fx2b.wav",    "wav/tri_64.wav",    "wav/hnoise.wav",    "wav/zero_64.wav",
};

// Pattern numbers are 0 to 255: their rows past the stored ones read as empty.
constexpr int kPatternNumbers = 256;
constexpr int kRowsOfAllPatterns = kPatternNumbers * kRowsPerPattern;

}  // namespace

String c_zorvPlay::LoadSong(const String& path) {
  for (int entry = 0; entry < 8; ++entry) wave[entry] = LoadSoundFile(MakeString(kWaveFiles[entry]));

  const String text = LoadTextFile(path);
  if (StringLength(text) == 0) return MakeString("Loading Failed!");

  songRows = CharCodeAt(text, kPositionsAt) * kRowsPerPattern;
  const int s = CharCodeAt(text, kSpeedAt);
  speed = s == 0 ? 5 : s;
  const int m = CharCodeAt(text, kStoredPatternsAt);
  const int blockLength = ColumnBlockLength(m);

  const int fillLength = m < kPatternNumbers ? kRowsOfAllPatterns - blockLength : 0;
  for (int b = 0; b < kColumnBlocks; ++b) {
    const int start = ColumnBlockStart(m, b);
    const String stored = SliceString(text, start, start + blockLength);
    StringBuilder filled(StringLength(stored) + fillLength);
    filled.Append(stored);
    filled.Append(static_cast<char16_t>(EmptyColumnCharacter(b)), fillLength);
    column[b] = filled.Build();
  }

  const int orderStart = OrderListStart(m);
  for (int i = 0; i < kOrderEntries; ++i) (*order)[i] = CharCodeAt(text, orderStart + i);
  const int instrumentStart = InstrumentTableStart(m);
  for (int i = 0; i < kInstrumentTableLength; ++i) (*instruments)[i] = CharCodeAt(text, instrumentStart + i);
  for (int k = 1; k <= kNamedInstruments; ++k) {
    const int nameStart = InstrumentNameStart(m, k);
    (*instrumentNames)[k] = SliceString(text, nameStart, nameStart + kNameLength);
  }
  return MakeString("File Loaded...");
}
