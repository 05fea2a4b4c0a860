/*
 * Parses song source text into a SongSource, line by line. SourceReader splits each line into
 * tokens and dispatches on the first word to a directive reader, or to the row reader while a
 * pattern is open. The first mistake throws SongSourceError carrying the file and line.
 * FinishPattern closes the open pattern whenever another directive or the end of the text arrives.
 * The lines of order entries and of each instrument's first use are kept, so CheckWhole can point
 * its whole-song errors at them after every line is read.
 */
#include "song_source.h"

#include <map>

namespace {

constexpr std::string_view kNoteKeyText = kNoteKeys;
// The trailing '\0' ends the array for the string_view below, which takes it as a C string, so the
// sign set holds exactly the five signs.
constexpr char kNoteSigns[] = {kEmptyNoteSign, kNoteOffSign, kSlideDownSign, kSlideUpSign, kPatternBreakSign, '\0'};
constexpr std::string_view kNoteSignText = kNoteSigns;
// The player sounds code - 24 + 12 per octave up to its highest playable note.
constexpr int kHighestKeyNumber = kHighestPlayableNote + 24;

// quoted separates a quoted text from a bare word, so a quoted "title" is not a directive and an
// empty quoted text still forms a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// One named instrument value: where ReadInstrument stores it, and the inclusive range Number
// enforces before storing.
struct ValueName {
  const char* name;
  int index;  // into SongInstrument::values; -1 and -2: the two halves of instModulation
  int lowest;
  int highest;
};

// Markers, outside the value indexes, for the two halves that ReadInstrument packs into one
// instModulation byte.
constexpr int kAlternate = -1;
constexpr int kDepth = -2;

constexpr ValueName kValueNames[] = {
    {"wave", instWaveform, 1, 7},     {"detune", instDetune, 0, 255}, {"drop", instPitchDrop, 0, 255},
    {"alternate", kAlternate, 0, 15}, {"depth", kDepth, 0, 15},       {"decay", instDecayTime, 1, 255},
    {"arpstep", instArpStep, 0, 255}, {"arp2", instArpNote2, 0, 255}, {"arp3", instArpNote3, 0, 255},
};

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Only called on a hex digit. | 0x20 lowers 'A' to 'F', so both 'B' and 'b' give 11.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// A token in quotes for a message, cut short when long: one bad line of
// megabytes must not flood the terminal.
std::string Quoted(const std::string& token) {
  constexpr size_t kShownLength = 40;
  if (token.size() <= kShownLength) return "'" + token + "'";
  // Continuation bytes have the form 10xxxxxx. If a two-byte character starts at index 39, index
  // 40 is a continuation, so the cut moves back to 39.
  size_t cut = kShownLength;
  // Not inside a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
  return "'" + token.substr(0, cut) + "...'";
}

class SourceReader {
 public:
  // Keeps only a view of the text and a reference to the file name, so both must outlive the
  // reader.
  SourceReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  // The loop runs while start <= size, so empty text and a last line without a newline each get
  // one pass. A final newline gives one more empty line, which ReadLine ignores. line_ is 1-based
  // and counts every line, including comment and blank lines.
  SongSource Read() {
    size_t start = 0;
    while (start <= text_.size()) {
      size_t end = text_.find('\n', start);
      if (end == std::string_view::npos) end = text_.size();
      ++line_;
      ReadLine(Tokenize(text_.substr(start, end - start)));
      start = end + 1;
    }
    // Closes a pattern still open at the end of the text, so its row count is checked too.
    FinishPattern();
    CheckWhole();
    return std::move(song_);
  }

 private:
  // A line of -1 means the current line; 0 gives a message with only the file name (see Where).
  [[noreturn]] void Fail(const std::string& what, int line = -1) const {
    throw SongSourceError(file_, line < 0 ? line_ : line, what);
  }

  // Blanks separate tokens, and ';' outside quotes ends the line. A quoted text becomes one token
  // without its quotes and may hold blanks and ';'. A bare token also stops at '"', so x"y z"
  // gives x and the quoted y z.
  std::vector<Token> Tokenize(std::string_view line) const {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
      const char c = line[i];
      if (c == ';') break;
      // Skipping '\r' lets files with CRLF line ends read like LF ones.
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (c == '"') {
        const size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) Fail("a quoted text is not closed");
        tokens.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
        i = close + 1;
      } else {
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != ';' &&
               line[end] != '"')
          ++end;
        tokens.push_back({std::string(line.substr(i, end - i)), false});
        i = end;
      }
    }
    return tokens;
  }

  // Every directive first closes an open pattern, so its row check runs before anything else
  // changes. Any other line is a row only while a pattern is open.
  void ReadLine(const std::vector<Token>& tokens) {
    if (tokens.empty()) return;
    const std::string word = tokens[0].quoted ? std::string() : tokens[0].text;
    if (word == "title") {
      FinishPattern();
      ReadTitle(tokens);
    } else if (word == "speed") {
      FinishPattern();
      // A speed of 0 means not yet given; the range 1 to 255 keeps 0 free for that.
      if (song_.speed != 0) Fail("the speed is given twice");
      if (tokens.size() != 2) Fail("speed takes one value");
      song_.speed = Number(tokens[1], "speed", 1, 255);
    } else if (word == "instrument") {
      FinishPattern();
      ReadInstrument(tokens);
    } else if (word == "order") {
      FinishPattern();
      ReadOrder(tokens);
    } else if (word == "pattern") {
      FinishPattern();
      ReadPatternStart(tokens);
    } else if (pattern_ >= 0) {
      ReadRow(tokens);
    } else {
      Fail("unknown directive " + Quoted(tokens[0].text));
    }
  }

  // Only unquoted digit strings of at most 9 characters pass, so no sign gets through and stoi
  // cannot overflow: 999999999 fits an int. "007" reads as 7.
  int Number(const Token& token, const std::string& what, int lowest, int highest) const {
    const std::string& text = token.text;
    if (token.quoted || text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
      Fail(what + " needs a number, not " + Quoted(text));
    const int value = std::stoi(text);
    if (value < lowest || value > highest)
      Fail(what + " " + text + " does not fit (" + std::to_string(lowest) + " to " + std::to_string(highest) + ")");
    return value;
  }

  // Bytes are compared as unsigned codes, so every byte of a multi-byte UTF-8 character (128 or
  // more) falls outside these ranges.
  void CheckText(const std::string& text, const std::string& what, char lowest, char highest) const {
    for (const char c : text) {
      const int code = static_cast<unsigned char>(c);
      if (code < lowest || code > highest)
        Fail(what + " holds the character code " + std::to_string(code) + " (allowed: " +
             std::to_string(static_cast<int>(lowest)) + " to " + std::to_string(static_cast<int>(highest)) + ")");
    }
  }

  void ReadTitle(const std::vector<Token>& tokens) {
    if (!song_.title.empty()) Fail("the title is given twice");
    // An empty title is refused because an empty title marks "not given", which the check above
    // and CheckWhole rely on.
    if (tokens.size() != 2 || !tokens[1].quoted || tokens[1].text.empty()) Fail("title takes one quoted text");
    CheckText(tokens[1].text, "the title", 32, 122);
    song_.title = tokens[1].text;
  }

  void ReadInstrument(const std::vector<Token>& tokens) {
    // The values follow from token 3 on, as pairs of a name and a number.
    if (tokens.size() < 3 || !tokens[2].quoted) Fail("instrument takes a number, a quoted name and its values");
    const int number = Number(tokens[1], "instrument number", 1, kInstruments - 1);
    SongInstrument& instrument = song_.instruments[number];
    if (instrument.defined) Fail("instrument " + std::to_string(number) + " is defined twice");
    // The length is counted in bytes, the unit the file's name field holds.
    if (tokens[2].text.size() > kNameLength)
      Fail("the instrument name is longer than " + std::to_string(kNameLength) + " characters");
    CheckText(tokens[2].text, "the instrument name", 32, 126);
    instrument.defined = true;
    instrument.name = tokens[2].text;
    // operator[] inserts false for a name not yet seen, so the lookups below work for any value
    // name.
    std::map<std::string, bool> given;
    for (size_t i = 3; i < tokens.size(); i += 2) {
      const ValueName* value = nullptr;
      for (const ValueName& candidate : kValueNames)
        if (!tokens[i].quoted && tokens[i].text == candidate.name) value = &candidate;
      if (!value) Fail("unknown instrument value " + Quoted(tokens[i].text));
      if (given[value->name]) Fail(std::string(value->name) + " is given twice");
      given[value->name] = true;
      if (i + 1 >= tokens.size()) Fail(std::string(value->name) + " has no number");
      const int number = Number(tokens[i + 1], value->name, value->lowest, value->highest);
      // alternate goes in the high nibble and depth in the low one, so alternate 3 with depth 5
      // gives 53. values starts at zero and each half is given at most once, so the two += give
      // exactly that byte.
      if (value->index == kAlternate)
        instrument.values[instModulation] += number * 16;
      else if (value->index == kDepth)
        instrument.values[instModulation] += number;
      else
        instrument.values[value->index] = number;
    }
    // Checked only after every pair is read, so wave and decay may come in any order.
    if (!given["wave"]) Fail("instrument " + std::to_string(number) + " has no wave");
    if (!given["decay"]) Fail("instrument " + std::to_string(number) + " has no decay");
  }

  void ReadOrder(const std::vector<Token>& tokens) {
    if (tokens.size() < 2) Fail("order takes one or more pattern numbers");
    for (size_t i = 1; i < tokens.size(); ++i) {
      // The limit of 255 counts all order lines together.
      if (song_.order.size() == 255) Fail("the order list is longer than 255 positions");
      song_.order.push_back(Number(tokens[i], "pattern number", 0, 254));
      // Kept parallel to song_.order, so CheckWhole can report a bad entry at its own line.
      orderLines_.push_back(line_);
    }
  }

  void ReadPatternStart(const std::vector<Token>& tokens) {
    if (tokens.size() != 2) Fail("pattern takes one number");
    // The wide range lets a large number reach the clearer "too many patterns" message instead of
    // a range error.
    const int number = Number(tokens[1], "pattern number", 0, 999999999);
    if (number >= 255) Fail("too many patterns: a song stores at most 255 (0 to 254)");
    const int expected = static_cast<int>(song_.patterns.size());
    // Sequential numbering keeps each pattern's number equal to its index in song_.patterns, which
    // ReadRow relies on.
    if (number != expected)
      Fail("pattern " + std::to_string(number) + " comes where pattern " + std::to_string(expected) +
           " is due: patterns are numbered 0, 1, 2 ... in order");
    song_.patterns.emplace_back();
    pattern_ = number;
    // Remembered so an incomplete pattern is reported at its "pattern" line rather than at the
    // line that closed it.
    patternLine_ = line_;
    rows_ = 0;
    lastRowBreaks_ = false;
  }

  void ReadRow(const std::vector<Token>& tokens) {
    if (rows_ == kRowsPerPattern) Fail("pattern " + std::to_string(pattern_) + " has more than 32 rows");
    if (tokens.size() != kVoices) Fail("a row needs four cells, one per voice");
    // The row is written in place into the pattern's fixed array; rows never written keep the
    // default cells.
    SongRow& row = song_.patterns[pattern_][rows_];
    // Reset for each row, so only the latest row's break counts when the pattern closes.
    lastRowBreaks_ = false;
    for (int voice = 0; voice < kVoices; ++voice) {
      const std::string& cell = tokens[voice].text;
      if (tokens[voice].quoted || cell.size() != 4)
        Fail("cell " + Quoted(cell) + " of voice " + std::to_string(voice) +
             " needs four characters: note, volume, instrument, octave");
      row[voice] = ReadCell(cell, voice);
      if (cell[0] == '-') lastRowBreaks_ = true;
    }
    ++rows_;
  }

  // Validates one four-character cell and stores it as the file's characters. '.' in a digit place
  // becomes '0', and hex digits are lowered, so 'A' is stored as 'a'.
  SongCell ReadCell(const std::string& cell, int voice) {
    SongCell out;
    const std::string where = " in voice " + std::to_string(voice);
    const char note = cell[0];
    if (kNoteKeyText.find(note) == std::string_view::npos && kNoteSignText.find(note) == std::string_view::npos)
      Fail("unknown note '" + std::string(1, note) + "'" + where);
    out.note = note;
    const auto digit = [&](char c, const char* what, bool hex) {
      if (c == '.') return '0';
      if (hex ? !IsHexDigit(c) : !(c >= '0' && c <= '9'))
        Fail(std::string(what) + " '" + std::string(1, c) + "'" + where + " is not " +
             (hex ? "a hexadecimal digit" : "a digit 0 to 9"));
      return hex ? static_cast<char>(c | 0x20) : c;
    };
    out.volume = digit(cell[1], "volume", true);
    out.instrument = digit(cell[2], "instrument", true);
    out.octave = digit(cell[3], "octave", false);
    const int instrument = HexValue(out.instrument);
    // Line numbers start at 1, so 0 in firstUse_ means unused, and only the first use is kept.
    if (instrument != 0 && !firstUse_[instrument]) firstUse_[instrument] = line_;
    const size_t code = kNoteKeyText.find(note);
    const int octave = out.octave - '0';
    // Only note keys have a pitch; signs skip this check. A key at index 5 in octave 2 gives 5 +
    // 24 = 29, which must not exceed kHighestKeyNumber.
    if (code != std::string_view::npos && static_cast<int>(code) + 12 * octave > kHighestKeyNumber)
      Fail("note '" + std::string(1, note) + "' at octave " + std::to_string(octave) + where +
           " is too high to play (its key number plus 12 per octave must be at most " +
           std::to_string(kHighestKeyNumber) + ")");
    return out;
  }

  // Does nothing when no pattern is open, so every directive can call it.
  void FinishPattern() {
    if (pattern_ < 0) return;
    if (rows_ < kRowsPerPattern && !lastRowBreaks_)
      Fail("pattern " + std::to_string(pattern_) + " holds " + std::to_string(rows_) +
               " of its 32 rows: give all 32, or end it early with a break ('-')",
           patternLine_);
    pattern_ = -1;
  }

  void CheckWhole() const {
    if (song_.title.empty()) Fail("the song has no title", 0);
    if (song_.speed == 0) Fail("the song has no speed", 0);
    if (song_.patterns.empty()) Fail("the song has no pattern", 0);
    if (song_.order.empty()) Fail("the song has no order list", 0);
    // Runs only after the empty-order check above, which also guards the order[0] access below.
    for (size_t i = 0; i < song_.order.size(); ++i)
      if (song_.order[i] >= static_cast<int>(song_.patterns.size()))
        Fail("the order list names pattern " + std::to_string(song_.order[i]) + ", which is not stored",
             orderLines_[i]);
    if (song_.order[0] != 0)
      Fail("the order list must start with pattern 0: the song's first row is always read from it", orderLines_[0]);
    for (int k = 1; k < kInstruments; ++k)
      if (firstUse_[k] && !song_.instruments[k].defined)
        Fail("instrument " + std::to_string(k) + " is used but not defined", firstUse_[k]);
  }

  std::string_view text_;
  // A reference, not a copy: the file name must outlive the reader.
  const std::string& file_;
  int line_ = 0;
  SongSource song_;
  std::vector<int> orderLines_;
  // Indexed by instrument digit; 0 means never used, otherwise the line of the first use.
  std::array<int, kInstruments> firstUse_{};
  // -1 while no pattern is open; it decides whether a non-directive line is a row.
  int pattern_ = -1;
  int patternLine_ = 0;
  int rows_ = 0;
  bool lastRowBreaks_ = false;
};

// A line of 0 or less leaves out the line number, e.g. "song.song: the song has no title".
std::string Where(const std::string& file, int line) {
  return line > 0 ? file + ":" + std::to_string(line) + ": " : file + ": ";
}

}  // namespace

SongSourceError::SongSourceError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(Where(file, line) + what) {}

// The reader is a temporary, so text and file only need to live through this call.
SongSource ReadSongSource(std::string_view text, const std::string& file) { return SourceReader(text, file).Read(); }
