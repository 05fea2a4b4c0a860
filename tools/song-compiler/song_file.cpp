#include "song_file.h"

#include "platform/files.h"

namespace {

constexpr char kTag[] = "ZRV1";
constexpr int kOrderEntries = 256;
constexpr int kStoredInstrumentValues = 249;
constexpr int kNamedInstruments = 31;

char Byte(int value) { return static_cast<char>(static_cast<unsigned char>(value)); }

bool ReadsOneCharacterPerByte(const std::string& bytes) {
  const String text = DecodeText(bytes);
  if (text.Length() != static_cast<int>(bytes.size())) return false;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (text.Units()[i] != static_cast<unsigned char>(bytes[i])) return false;
  return true;
}

}  // namespace

std::string LayOutSongFile(const SongSource& song, const std::string& file) {
  const int m = static_cast<int>(song.patterns.size());
  std::string bytes(kTag, 4);
  bytes += Byte(static_cast<int>(song.order.size()));
  bytes += Byte(song.speed);
  bytes += Byte(m);

  for (int block = 0; block < 16; ++block) {
    const int voice = block % kVoices;
    for (const SongPattern& pattern : song.patterns) {
      for (const SongRow& row : pattern) {
        const SongCell& cell = row[voice];
        const char columns[] = {cell.note, cell.volume, cell.instrument, cell.octave};
        bytes += columns[block / kVoices];
      }
    }
  }

  for (int position = 0; position < kOrderEntries; ++position)
    bytes += Byte(position < static_cast<int>(song.order.size()) ? song.order[position] : 0);

  for (int i = 0; i < kStoredInstrumentValues; ++i) {
    const int instrument = i / kInstrumentValues;
    bytes += Byte(instrument < kInstruments ? song.instruments[instrument].values[i % kInstrumentValues] : 0);
  }

  for (int k = 1; k <= kNamedInstruments; ++k) {
    std::string name = k < kInstruments ? song.instruments[k].name : std::string();
    name.resize(kNameLength, ' ');
    bytes += name;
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
