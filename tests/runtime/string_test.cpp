/*
 * Tests the runtime String and its helpers: slicing with negative and clamped indices, shared
 * empty and one-unit values, copies that share storage, exact unit comparison, CharCodeAt,
 * concatenation, StringBuilder and ParseInteger. A String holds 16-bit units, and equal Units()
 * pointers show that two values share storage.
 */
#include "platform/runtime/string.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct SliceCase {
  int from;
  int to;
  const char* expected;
};

TEST(SliceString, CountsNegativeIndicesFromTheEndAndClampsBothEnds) {
  const String text = MakeString("abcdef");
  // A negative index counts from the end: -2 becomes 4, giving "ef". Indices outside the text
  // clamp to its ends, and from >= to gives empty; for example, -1..0 becomes 5..0.
  const SliceCase cases[] = {
      {0, 6, "abcdef"}, {1, 3, "bc"}, {-2, 6, "ef"}, {-3, -1, "de"}, {-100, 2, "ab"}, {4, 100, "ef"}, {6, 7, ""},
      {7, 8, ""},       {3, 1, ""},   {2, 2, ""},    {-1, 0, ""},    {0, -100, ""},   {5, 6, "f"},
  };
  for (const SliceCase& c : cases) {
    EXPECT_EQ(SliceString(text, c.from, c.to).ToBytes(), c.expected) << c.from << ".." << c.to;
  }
}

TEST(String, AllEmptyStringsShareOneValue) {
  const String fresh;
  const String slice = SliceString(MakeString("abc"), 2, 1);
  const String made = MakeString("");
  // Equal unit pointers mean all three empty values are one shared value.
  EXPECT_EQ(fresh.Units(), slice.Units());
  EXPECT_EQ(fresh.Units(), made.Units());
  EXPECT_EQ(StringLength(made), 0);
}

TEST(String, CopiesShareStorageAndOutliveTheOriginal) {
  String copy;
  {
    const String original = MakeString("shared text");
    copy = original;
    EXPECT_EQ(copy.Units(), original.Units());
  }
  // The copy still reads the text after the original is gone.
  EXPECT_EQ(copy.ToBytes(), "shared text");
}

TEST(StringsEqual, ComparesLengthAndEveryUnitWithoutFolding) {
  EXPECT_TRUE(StringsEqual(MakeString("a"), SliceString(MakeString("cat"), 1, 2)));
  EXPECT_FALSE(StringsEqual(MakeString("a"), MakeString("A")));
  EXPECT_FALSE(StringsEqual(MakeString("a"), MakeString("ab")));
  EXPECT_FALSE(StringsEqual(MakeString(""), MakeString(" ")));
  EXPECT_TRUE(StringsEqual(MakeString(""), String()));
  // 0x161 and 0x61 share their low byte but are different units.
  EXPECT_FALSE(StringsEqual(MakeString(u"\u0161"), MakeString("a")));
}

TEST(CharCodeAt, GivesUnitsUpTo65535AndZeroOutsideTheText) {
  const String text = MakeString(u"A\u00ff\uffff");
  EXPECT_EQ(CharCodeAt(text, 0), 65);
  EXPECT_EQ(CharCodeAt(text, 1), 255);
  EXPECT_EQ(CharCodeAt(text, 2), 65535);
  // Indices outside the text give 0 rather than failing.
  EXPECT_EQ(CharCodeAt(text, 3), 0);
  EXPECT_EQ(CharCodeAt(text, -1), 0);
}

TEST(ConcatStrings, JoinsInOrder) {
  EXPECT_EQ(ConcatStrings(MakeString(" now playing... "), MakeString("Song")).ToBytes(), " now playing... Song");
  EXPECT_EQ(ConcatStrings(String(), MakeString("x")).ToBytes(), "x");
  EXPECT_EQ(ConcatStrings(MakeString("x"), String()).ToBytes(), "x");
}

TEST(StringBuilder, BuildsFromPiecesAndRepeatedUnits) {
  StringBuilder builder(8);
  builder.Append(MakeString("ab"));
  builder.Append(u'.', 3);
  // A count of zero appends nothing.
  builder.Append(u'0', 0);
  EXPECT_EQ(builder.Length(), 5);
  EXPECT_EQ(builder.Build().ToBytes(), "ab...");
  // Build leaves the builder empty.
  EXPECT_EQ(builder.Length(), 0);
}

TEST(StringBuilder, GrowsPastItsCapacityAndTruncates) {
  StringBuilder builder;
  for (int i = 0; i < 1000; ++i) builder.Append(static_cast<char16_t>(u'a' + i % 26));
  // Truncate(27) keeps 'a' to 'z' and then 'a'; Truncate(100) is past the end and changes nothing.
  builder.Truncate(27);
  builder.Truncate(100);
  builder.Append(MakeString(u"\u20AC"));
  EXPECT_EQ(builder.Build().View(), u"abcdefghijklmnopqrstuvwxyza\u20AC");
  builder.Append(u'z');
  EXPECT_EQ(builder.Build().ToBytes(), "z");
}

// Built texts share the values that MakeString shares.
TEST(StringBuilder, BuildsTheSharedEmptyAndOneUnitValues) {
  StringBuilder builder(4);
  EXPECT_EQ(builder.Build().Units(), String().Units());
  builder.Append(MakeString("xy"));
  builder.Truncate(1);
  // A one-unit build returns the same value MakeString returns for "x".
  EXPECT_EQ(builder.Build().Units(), MakeString("x").Units());
  builder.Append(u'\u0100');
  EXPECT_EQ(builder.Build().View(), u"\u0100");
}

struct ParseCase {
  std::u16string text;
  int expected;
};

TEST(ParseInteger, ReadsAsAtoiDoes) {
  std::u16string sixtyTwoBlanks(62, u' ');
  // Reading skips leading whitespace, takes at most one sign, and stops at the first non-digit, in
  // decimal only.
  const ParseCase cases[] = {
      {u"", 0},
      {u"7", 7},
      {u"  42x", 42},
      {u"\t\n\v\f\r-13", -13},
      {u"+5", 5},
      {u"-", 0},
      {u"+-3", 0},
      {u"a", 0},
      {u"1f", 1},
      {u"ff", 0},
      {u"12", 12},
      // Only the low byte of each unit counts: 0x135 reads as "5".
      {u"\u0135", 5},
      {u"\u0120\u0139", 9},
      // The 63-unit limit: a digit at index 62 counts, one at index 63 does not.
      {sixtyTwoBlanks + u"8", 8},
      {sixtyTwoBlanks + u" 8", 0},
      {u"2147483647", INT_MAX},
      {u"-2147483648", INT_MIN},
      // Beyond the int range the result saturates on every build.
      {u"99999999999999999999999", INT_MAX},
      {u"-99999999999999999999999", INT_MIN},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseInteger(MakeString(std::u16string_view(c.text))), c.expected)
        << MakeString(std::u16string_view(c.text)).ToBytes();
  }
}

}  // namespace
