#pragma once
// The readable source of one song and its reader.
//
//   SongSource song = ReadSongSource(text, "neonrise.song");   // throws SongSourceError
//
// A source is a list of lines; ";" starts a comment that runs to the end of
// the line (outside quotes). Directives:
//
//   title "Neon Rise"                 characters 32 to 122, as the small font draws
//   speed 6                           ticks per row, 1 to 255
//   instrument 1 "bass" wave 3 detune 6 decay 8
//                                     number 1 to 15, a name of up to 21 characters,
//                                     then values by name (all 0 to 255 unless said):
//                                       wave      instWaveform, 1 to 7 (required)
//                                       detune    instDetune
//                                       drop      instPitchDrop
//                                       alternate instModulation div 16, 0 to 15
//                                       depth     instModulation mod 16, 0 to 15
//                                       decay     instDecayTime, 1 to 255 (required)
//                                       arpstep   instArpStep
//                                       arp2      instArpNote2
//                                       arp3      instArpNote3
//   order 0 1 1 2                     song positions, appended over several lines
//   pattern 0                         followed by its rows
//
// A row holds four cells, voices 0 to 3, each of four characters: note, volume
// (hex), instrument (hex) and octave (decimal); "." in a digit place means 0.
// Notes are the replay's note keys and signs (replay/song_format.h): keys for
// semitones 0 to 28, "." empty, "<" note off, "+" slide down, "#" slide up,
// "-" pattern break. A pattern has 32 rows, or fewer when its
// last row breaks. Patterns are numbered 0, 1, 2 ... in order; instrument 0
// is never defined, so an instrument digit 0 changes nothing.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "replay/instrument_values.h"
#include "replay/song_format.h"

// The message is "file:line: what is wrong", or "file: ..." for the song as a whole.
class SongSourceError : public std::runtime_error {
 public:
  SongSourceError(const std::string& file, int line, const std::string& what);
};

// The sources here are about 11 KB. The largest song a file stores (255
// patterns of 32 rows, 255 positions, 15 instruments) written out with a
// 100-character comment on every line is about 1 MB; a source larger than
// 16 times that is no song source, and is refused before it is read.
constexpr std::uint64_t kMaxSourceBytes = 16u << 20;

// Instrument digits are one hexadecimal digit.
constexpr int kInstruments = 16;

// One voice in one row, as the characters the song file stores.
struct SongCell {
  char note = kEmptyNoteSign;
  char volume = '0';
  char instrument = '0';
  char octave = '0';
};

using SongRow = std::array<SongCell, kVoices>;
using SongPattern = std::array<SongRow, kRowsPerPattern>;

struct SongInstrument {
  bool defined = false;
  std::string name;
  std::array<int, kInstrumentValues> values{};  // instWaveform .. instArpNote3
};

struct SongSource {
  std::string title;
  int speed = 0;
  std::vector<int> order;
  std::array<SongInstrument, kInstruments> instruments;
  std::vector<SongPattern> patterns;
};

SongSource ReadSongSource(std::string_view text, const std::string& file);
