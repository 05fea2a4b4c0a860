/*
 * Turns a parsed SongSource into the bytes of a song file. A zero-filled buffer of the exact file
 * length is filled at fixed offsets: the tag, counts and speed, then a column block per field and
 * voice, the order list, instrument values and padded names. Every offset is derived from the
 * stored pattern count. A last check decodes the result as text and throws unless it reads back
 * one character per byte.
 */
#include "song_file.h"

#include "platform/files/text_decoding.h"

namespace {

constexpr char kTag[] = "ZRV1";
// The tag must exactly fill the bytes before the position count: replace below swaps kPositionsAt
// bytes for the tag, and a different length would shift every later offset.
static_assert(sizeof kTag - 1 == kPositionsAt, "the tag fills the header");

// Keeps the low byte of value as a char; e.g. 200 becomes byte 0xC8.
char Byte(int value) { return static_cast<char>(static_cast<unsigned char>(value)); }

bool ReadsOneCharacterPerByte(const std::string& bytes) {
  const String text = DecodeText(bytes);
  // Decoding must keep the length, and each code unit must equal its byte, for the file to read
  // back unchanged.
  if (text.Length() != static_cast<int>(bytes.size())) return false;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (text.Units()[i] != static_cast<unsigned char>(bytes[i])) return false;
  return true;
}

}  // namespace

std::string LayOutSongFile(const SongSource& song, const std::string& file) {
  const int m = static_cast<int>(song.patterns.size());
  // Zero-filled, so everything not written below stays 0.
  std::string bytes(static_cast<size_t>(SongFileLength(m)), '\0');
  const auto put = [&bytes](int at, char value) { bytes[static_cast<size_t>(at)] = value; };

  bytes.replace(0, kPositionsAt, kTag);
  put(kPositionsAt, Byte(static_cast<int>(song.order.size())));
  put(kSpeedAt, Byte(song.speed));
  put(kStoredPatternsAt, Byte(m));

  // Cells are stored column-wise. Each field of each voice has its own block, indexed by the row
  // counted over all patterns, so row 0 of pattern 1 sits at 32. Rows after a break keep the
  // default cells.
  int row = 0;  // counted over all stored patterns
  for (const SongPattern& pattern : song.patterns) {
    for (const SongRow& cells : pattern) {
      for (int voice = 0; voice < kVoices; ++voice) {
        const SongCell& cell = cells[voice];
        put(ColumnBlockStart(m, ColumnBlock(noteField, voice)) + row, cell.note);
        put(ColumnBlockStart(m, ColumnBlock(volumeField, voice)) + row, cell.volume);
        put(ColumnBlockStart(m, ColumnBlock(instrumentField, voice)) + row, cell.instrument);
        put(ColumnBlockStart(m, ColumnBlock(octaveField, voice)) + row, cell.octave);
      }
      ++row;
    }
  }

  // Order entries past the song's positions, and instruments it cannot name, stay 0.
  for (size_t position = 0; position < song.order.size(); ++position)
    put(OrderListStart(m) + static_cast<int>(position), Byte(song.order[position]));
  // Values are flattened instrument by instrument, kInstrumentValues per instrument. i /
  // kInstrumentValues picks the instrument, and the bound stops at the source's 16 instruments.
  // Instrument 0 is written too, as its default zeros.
  for (int i = 0; i < kInstrumentTableLength && i / kInstrumentValues < kInstruments; ++i)
    put(InstrumentTableStart(m) + i, Byte(song.instruments[i / kInstrumentValues].values[i % kInstrumentValues]));

  // Names are stored for instruments 1 to kNamedInstruments and padded with spaces to kNameLength.
  // A number with no source instrument gets spaces only.
  for (int k = 1; k <= kNamedInstruments; ++k) {
    std::string name = k < kInstruments ? song.instruments[k].name : std::string();
    name.resize(kNameLength, ' ');
    bytes.replace(InstrumentNameStart(m, k), kNameLength, name);
  }

  if (!ReadsOneCharacterPerByte(bytes))
    throw SongSourceError(file, 0,
                          "the song's values of 128 and more would read as UTF-8 text, not one character per byte; "
                          "change one of them");
  return bytes;
}

std::string CompileSong(std::string_view text, const std::string& file) {
  return LayOutSongFile(ReadSongSource(text, file), file);
}
