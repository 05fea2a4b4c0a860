#include "replay/column_codes.h"

#include <array>
#include <climits>

#include "replay/song_format.h"
#include "replay/zorv_play.h"

namespace {

// A lookup on the single unit gives what comparing against each one-character
// key would: units without a key, the empty string included, give 0.
constexpr std::array<int, 256> MakeNoteCodes() {
  std::array<int, 256> codes{};
  for (int code = 0; code < kNoteKeyCount; ++code) codes[static_cast<unsigned char>(kNoteKeys[code])] = code;
  codes[kSlideDownSign] = slideDown;
  codes[kNoteOffSign] = noteOff;
  codes[kSlideUpSign] = slideUp;
  codes[kPatternBreakSign] = patternBreak;
  codes[kEmptyNoteSign] = noteEmpty;
  return codes;
}

constexpr std::array<int, 256> kNoteCodes = MakeNoteCodes();

}  // namespace

String ColumnCharacter(const String& column, int index) {
  // index + 1 must not overflow; an index of INT_MAX reads past any text anyway.
  return SliceString(column, index, index < INT_MAX ? index + 1 : index);
}

int c_zorvPlay::ParseNote(const String& text, int index) const {
  const String character = ColumnCharacter(text, index);
  if (character.Length() != 1) return 0;
  const char16_t unit = character.Units()[0];
  return unit < kNoteCodes.size() ? kNoteCodes[unit] : 0;
}

int c_zorvPlay::ParseHexDigit(const String& text) const {
  // The letters must be the whole text and match the full unit, while
  // ParseInteger reads low bytes: a unit of 0x135 reads as "5" but never as a letter.
  int value = ParseInteger(text);
  if (text.Length() == 1) {
    const char16_t unit = text.Units()[0];
    if (unit >= u'a' && unit <= u'f') value = unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') value = unit - u'A' + 10;
  }
  return value;
}
