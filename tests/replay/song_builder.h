#pragma once
// Builds song files in code for the replay's tests: a header, 16 column blocks
// of 32 rows per stored pattern, the order list, the instrument table and the
// names, 1163 + 512m characters in all. Unset rows are empty (note ".", digits
// "0"), unset order entries and instrument values 0, names blanks.

#include <array>
#include <string>

class SongBuilder {
 public:
  explicit SongBuilder(int patterns = 1) : patterns_(patterns) {
    const size_t rows = static_cast<size_t>(32 * patterns);
    for (int b = 0; b < 16; ++b) blocks_[b].assign(rows, b < 4 ? u'.' : u'0');
    order_.fill(0);
    instruments_.fill(0);
    names_.assign(31 * 21, u' ');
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
    const size_t at = static_cast<size_t>(32 * pattern + row);
    blocks_[voice][at] = note;
    blocks_[4 + voice][at] = volume;
    blocks_[8 + voice][at] = instrument;
    blocks_[12 + voice][at] = octave;
    return *this;
  }
  SongBuilder& Order(int position, char16_t pattern) {
    order_[static_cast<size_t>(position)] = pattern;
    return *this;
  }
  // Value j of instrument k; the table ends with value 0 of instrument 31.
  SongBuilder& Instrument(int k, std::array<char16_t, 8> values) {
    for (int j = 0; j < 8 && 8 * k + j < 249; ++j) instruments_[static_cast<size_t>(8 * k + j)] = values[j];
    return *this;
  }
  SongBuilder& InstrumentValue(int index, char16_t value) {
    instruments_[static_cast<size_t>(index)] = value;
    return *this;
  }
  SongBuilder& Name(int k, const std::u16string& name) {
    names_.replace(static_cast<size_t>(21 * (k - 1)), name.size(), name);
    return *this;
  }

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
  std::array<std::u16string, 16> blocks_;
  std::array<char16_t, 256> order_;
  std::array<char16_t, 249> instruments_;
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
