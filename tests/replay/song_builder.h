#pragma once
// Builds song files (replay/song_format.h) in code for the replay's tests.
// Unset rows are empty (note ".", digits "0"), unset order entries and
// instrument values 0, names blanks.

#include <array>
#include <string>

#include "replay/instrument_values.h"
#include "replay/song_format.h"

class SongBuilder {
 public:
  explicit SongBuilder(int patterns = 1) : patterns_(patterns) {
    for (int b = 0; b < kColumnBlocks; ++b) {
      blocks_[b].assign(static_cast<size_t>(ColumnBlockLength(patterns)),
                        static_cast<char16_t>(EmptyColumnCharacter(b)));
    }
    order_.fill(0);
    instruments_.fill(0);
    names_.assign(kNamedInstruments * kNameLength, u' ');
  }

  SongBuilder& Positions(char16_t count) {
    positions_ = count;
    return *this;
  }
  SongBuilder& Speed(char16_t ticks) {
    speed_ = ticks;
    return *this;
  }
  // Row r of pattern p for one voice: note, volume, instrument and octave characters.
  SongBuilder& Row(int pattern, int row, int voice, char16_t note, char16_t volume = u'0', char16_t instrument = u'0',
                   char16_t octave = u'0') {
    const size_t at = static_cast<size_t>(kRowsPerPattern * pattern + row);
    blocks_[ColumnBlock(noteField, voice)][at] = note;
    blocks_[ColumnBlock(volumeField, voice)][at] = volume;
    blocks_[ColumnBlock(instrumentField, voice)][at] = instrument;
    blocks_[ColumnBlock(octaveField, voice)][at] = octave;
    return *this;
  }
  SongBuilder& Order(int position, char16_t pattern) {
    order_[static_cast<size_t>(position)] = pattern;
    return *this;
  }
  // Value j of instrument k; the table ends with value 0 of instrument 31.
  SongBuilder& Instrument(int k, std::array<char16_t, kInstrumentValues> values) {
    for (int j = 0; j < kInstrumentValues && kInstrumentValues * k + j < kInstrumentTableLength; ++j) {
      instruments_[static_cast<size_t>(kInstrumentValues * k + j)] = values[j];
    }
    return *this;
  }
  SongBuilder& InstrumentValue(int index, char16_t value) {
    instruments_[static_cast<size_t>(index)] = value;
    return *this;
  }
  SongBuilder& Name(int k, const std::u16string& name) {
    names_.replace(static_cast<size_t>(kNameLength * (k - 1)), name.size(), name);
    return *this;
  }

  // The sections in the order of the file's layout.
  std::u16string Units() const {
    std::u16string text = u"tune";
    text += positions_;
    text += speed_;
    text += static_cast<char16_t>(patterns_);
    for (const auto& block : blocks_) text += block;
    text.append(order_.begin(), order_.end());
    text.append(instruments_.begin(), instruments_.end());
    text += names_;
    return text;
  }

 private:
  int patterns_;
  char16_t positions_ = 1;
  char16_t speed_ = 4;
  std::array<std::u16string, kColumnBlocks> blocks_;
  std::array<char16_t, kOrderEntries> order_;
  std::array<char16_t, kInstrumentTableLength> instruments_;
  std::u16string names_;
};

// One byte per unit: how a song file that is plain bytes reads. Units must be below 256.
inline std::string SingleByteFile(const std::u16string& units) { return std::string(units.begin(), units.end()); }

// A UTF-16 little-endian file with its byte-order mark, for units of 256 and more.
inline std::string Utf16File(const std::u16string& units) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}
