/*
 * Checks the trace's text format and its key scripts. AppendDrawCall writes one draw-call variant
 * as one newline-ended line. Integers print as they are, colour and alpha floats print in decimal,
 * positions print as the eight hex digits of their float bits, and pictures print by file name or
 * "null". Font lines are named against the TraceFonts given. ParseKeyScript reads "update:key"
 * pairs into a KeyScript and refuses malformed text.
 */
#include "tools/frame-trace/trace_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/frame-trace/key_script.h"

namespace {

// The default TraceFonts is empty, so no font can match small or big there (see the check after
// the font cases).
std::string Line(const DrawCall& call, const TraceFonts& fonts = {}) {
  std::string out;
  AppendDrawCall(out, call, fonts);
  return out;
}

TEST(TraceFormat, PrintsNumbersExactlyAndPositionsAsFloatBits) {
  const LoggedPicture ball{MakeString("ball.png"), 64, 64};
  // Bits keep what decimal could blur: -0.0f prints as 80000000, distinct from 0's 00000000.
  const struct {
    DrawCall call;
    const char* line;
  } cases[] = {
      {ColorCall{0, 190, 0.1f}, "color 0 190 0.100000001\n"},
      {ClearCall{1, 2, 3}, "clear 1 2 3\n"},
      {AlphaCall{0.2f}, "alpha 0.200000003\n"},
      {LineCall{-176, 300, 1.0f, -0.0f}, "line c3300000 43960000 3f800000 80000000\n"},
      {RegionCall{std::nullopt, -4, 136, 0, 0, 640, 160}, "region null c0800000 43080000 0 0 640 160\n"},
      {RegionCall{ball, 1, 2, 3, 4, 5, 6}, "region ball.png 3f800000 40000000 3 4 5 6\n"},
      {PictureCall{ball, 256, 0}, "picture ball.png 43800000 00000000\n"},
      {PictureCall{std::nullopt, 0, 1}, "picture null 00000000 3f800000\n"},
      {ResetCall{}, "reset\n"},
  };
  for (const auto& entry : cases) EXPECT_EQ(Line(entry.call), entry.line);
}

TEST(TraceFormat, NamesFontsAndQuotesText) {
  // The first name is the small font and the second the big one.
  const TraceFonts fonts{MakeString("fonti.png"), MakeString("fonti_big.png")};
  const struct {
    LoggedFont font;
    const char* line;
  } fontCases[] = {{MakeString("fonti.png"), "font small\n"},
                   {MakeString("fonti_big.png"), "font big\n"},
                   {std::nullopt, "font default\n"},
                   {MakeString("other.png"), "font other\n"},
                   {String(), "font other\n"}};
  // Only a missing font (nullopt) prints "default". An empty name is an unknown font and prints
  // "other".
  for (const auto& entry : fontCases) EXPECT_EQ(Line(FontCall{entry.font}, fonts), entry.line);
  EXPECT_EQ(Line(FontCall{MakeString("fonti.png")}), "font other\n") << "no font is small when the program has none";

  // Quotes and backslashes inside the text get a backslash each. The alignment arguments are not
  // printed.
  EXPECT_EQ(Line(TextCall{MakeString("say \"a\\b\" !"), -3, 420, 0, 0}), "text -3 420 \"say \\\"a\\\\b\\\" !\"\n");
  EXPECT_EQ(Line(TextCall{String(), -3, 420, 0.5f, 1}), "text -3 420 \"\"\n");
}

TEST(KeyScript, ReadsUpdatesAndKeyCodes) {
  KeyScript script;
  // The script is comma-separated "update:key" pairs. Entries come out ordered by update, while
  // pairs for the same update keep their written order.
  ASSERT_TRUE(ParseKeyScript("10:114,10:13,3:123", script));
  EXPECT_EQ(script, (KeyScript{{10, 114}, {10, 13}, {3, 123}}));
  const auto [first, last] = script.equal_range(10);
  EXPECT_EQ(first->second, 114) << "entries of one update keep their order";
  EXPECT_EQ(std::next(first)->second, 13);
  EXPECT_EQ(std::next(first, 2), last);
}

TEST(KeyScript, RefusesMalformedEntries) {
  // Refused: empty text, a missing part, update 0, key 0 or 256, a trailing comma, non-digits, and
  // a negative update.
  for (const char* text : {"", "10", "10:", ":114", "0:114", "10:0", "10:256", "10:114,", "a:114", "10:11x", "-1:13"}) {
    KeyScript script;
    EXPECT_FALSE(ParseKeyScript(text, script)) << text;
  }
}

}  // namespace
