/*
 * Checks how the player reads single column characters. ParseNote gives each UTF-16 unit its note
 * code from kNoteCodes, or 0 for a unit not in the table, wherever the unit sits in a text, and an
 * index outside the text reads the way a slice does. ParseHexDigit is compared with ParseInteger,
 * which reads the octave column, over the same texts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "replay_fixture.h"

namespace {

// Builds a one-unit String, so any code unit, surrogate halves included, can be read on its own.
String Unit(char16_t unit) { return MakeString(std::u16string_view(&unit, 1)); }

// The note characters as the song format defines them.
const std::map<char16_t, int> kNoteCodes = {
    {u'y', 0},  {u's', 1},  {u'x', 2},   {u'd', 3},   {u'c', 4},   {u'v', 5},   {u'g', 6},   {u'b', 7},  {u'h', 8},
    {u'n', 9},  {u'j', 10}, {u'm', 11},  {u'q', 12},  {u'2', 13},  {u'w', 14},  {u'3', 15},  {u'e', 16}, {u'r', 17},
    {u'5', 18}, {u't', 19}, {u'6', 20},  {u'z', 21},  {u'7', 22},  {u'u', 23},  {u'i', 24},  {u'9', 25}, {u'o', 26},
    {u'0', 27}, {u'p', 28}, {u'+', 127}, {u'<', 128}, {u'#', 129}, {u'-', 130}, {u'.', 255},
};

TEST(ColumnCodes, EveryUnitReadsAsItsNoteCodeOrZero) {
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  // Runs over all 65536 UTF-16 code units, not only those in the table.
  for (int unit = 0; unit < 0x10000; ++unit) {
    const auto known = kNoteCodes.find(static_cast<char16_t>(unit));
    const int expected = known == kNoteCodes.end() ? 0 : known->second;
    // The same unit at the start, in the middle and at the end of a longer text.
    const String text = ConcatStrings(ConcatStrings(Unit(static_cast<char16_t>(unit)), MakeString("Yk")),
                                      Unit(static_cast<char16_t>(unit)));
    ASSERT_EQ(player->ParseNote(Unit(static_cast<char16_t>(unit)), 0), expected) << unit;
    // The text is the unit, two other units and the unit again, four units long, so index 3 reads
    // the last copy.
    ASSERT_EQ(player->ParseNote(text, 3), expected) << unit;
  }
}

TEST(ColumnCodes, NoteIndexOutsideTheTextFollowsTheSlice) {
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  const String text = MakeString("c.<");
  struct Case {
    int index;
    int code;
  };
  // Past the end is empty (code 0); a negative index counts from the end, as slices do.
  for (const Case c : {Case{0, 4}, Case{3, 0}, Case{1000, 0}, Case{INT_MAX, 0}, Case{-2, 255}, Case{-1, 0}}) {
    // For "c.<", -2 reads index 1, the '.', giving 255, yet -1 gives 0 although '<' is last; a
    // slice from index to index + 1 is empty for -1.
    EXPECT_EQ(player->ParseNote(text, c.index), c.code) << c.index;
  }
  EXPECT_EQ(player->ParseNote(String(), 0), 0);
}

TEST(ColumnCodes, HexDigitsAndTheirOctaveReading) {
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  struct Case {
    std::u16string text;
    int hex;
    int octave;  // ParseInteger, as the octave column is read
  };
  // A single a–f in either case gives 10–15 as a hex digit but 0 from ParseInteger. In longer
  // texts both readings stop at the first non-decimal unit, so "12" gives 12, "1f" gives 1 and
  // "ff" gives 0.
  const Case cases[] = {
      {u"", 0, 0},       {u"0", 0, 0},      {u"9", 9, 9},      {u"a", 10, 0}, {u"A", 10, 0}, {u"c", 12, 0},
      {u"f", 15, 0},     {u"F", 15, 0},     {u"g", 0, 0},      {u"G", 0, 0},  {u".", 0, 0},  {u"-", 0, 0},
      {u"+", 0, 0},      {u" ", 0, 0},      {u"12", 12, 12},   {u"1f", 1, 1}, {u"ff", 0, 0}, {u"\x0135", 5, 5},
      {u"\x0161", 0, 0}, {u"\xFF66", 0, 0}, {u"\x0141", 0, 0},
  };
  for (const Case& c : cases) {
    const String text = MakeString(std::u16string_view(c.text));
    EXPECT_EQ(player->ParseHexDigit(text), c.hex) << StringLength(text) << " units, first " << CharCodeAt(text, 0);
    EXPECT_EQ(ParseInteger(text), c.octave) << CharCodeAt(text, 0);
  }
}

}  // namespace
