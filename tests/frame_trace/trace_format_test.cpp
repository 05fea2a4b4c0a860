#include "tools/frame-trace/trace_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"
#include "tools/frame-trace/key_script.h"

namespace {

DrawCall CallOf(DrawCall::Kind kind) {
  DrawCall call;
  call.kind = kind;
  return call;
}

std::string Line(const DrawCall& call, const TraceFonts& fonts = {nullptr, nullptr}) {
  std::string out;
  AppendDrawCall(out, call, fonts);
  return out;
}

TEST(TraceFormat, PrintsNumbersExactlyAndPositionsAsFloatBits) {
  DrawCall colour = CallOf(DrawCall::Kind::kColor);
  colour.values[0] = 0;
  colour.values[1] = 190;
  colour.values[2] = 0.1f;
  EXPECT_EQ(Line(colour), "color 0 190 0.100000001\n");

  DrawCall alpha = CallOf(DrawCall::Kind::kAlpha);
  alpha.values[0] = 0.2f;
  EXPECT_EQ(Line(alpha), "alpha 0.200000003\n");

  DrawCall line = CallOf(DrawCall::Kind::kLine);
  line.values[0] = -176;
  line.values[1] = 300;
  line.values[2] = 1.0f;
  line.values[3] = -0.0f;
  EXPECT_EQ(Line(line), "line c3300000 43960000 3f800000 80000000\n");

  DrawCall region = CallOf(DrawCall::Kind::kRegion);
  region.values[0] = -4;
  region.values[1] = 136;
  region.source[2] = 640;
  region.source[3] = 160;
  EXPECT_EQ(Line(region), "region null c0800000 43080000 0 0 640 160\n");

  Root<c_Image> ball = AllocateObject<c_Image>(MakeString("ball.png"), 64, 64);
  DrawCall picture = CallOf(DrawCall::Kind::kPicture);
  picture.image = ball;
  picture.values[0] = 256;
  EXPECT_EQ(Line(picture), "picture ball.png 43800000 00000000\n");
}

TEST(TraceFormat, NamesFontsAndQuotesText) {
  Root<c_Font> small = AllocateObject<c_Font>();
  Root<c_Font> big = AllocateObject<c_Font>();
  const TraceFonts fonts{small, big};
  DrawCall font = CallOf(DrawCall::Kind::kFont);
  const struct {
    const c_Font* font;
    const char* line;
  } fontCases[] = {{small, "font small\n"}, {big, "font big\n"}, {nullptr, "font default\n"}};
  for (const auto& entry : fontCases) {
    font.font = entry.font;
    EXPECT_EQ(Line(font, fonts), entry.line);
  }

  DrawCall text = CallOf(DrawCall::Kind::kText);
  text.source[0] = -3;
  text.source[1] = 420;
  text.text = MakeString("say \"a\\b\" !");
  EXPECT_EQ(Line(text), "text -3 420 \"say \\\"a\\\\b\\\" !\"\n");
  text.text = String();
  EXPECT_EQ(Line(text), "text -3 420 \"\"\n");

  EXPECT_EQ(Line(CallOf(DrawCall::Kind::kReset)), "reset\n");
}

TEST(KeyScript, ReadsUpdatesAndKeyCodes) {
  KeyScript script;
  ASSERT_TRUE(ParseKeyScript("10:114,10:13,3:123", script));
  EXPECT_EQ(script, (KeyScript{{10, 114}, {10, 13}, {3, 123}}));
  const auto [first, last] = script.equal_range(10);
  EXPECT_EQ(first->second, 114) << "entries of one update keep their order";
  EXPECT_EQ(std::next(first)->second, 13);
  EXPECT_EQ(std::next(first, 2), last);
}

TEST(KeyScript, RefusesMalformedEntries) {
  for (const char* text : {"", "10", "10:", ":114", "0:114", "10:0", "10:256", "10:114,", "a:114", "10:11x", "-1:13"}) {
    KeyScript script;
    EXPECT_FALSE(ParseKeyScript(text, script)) << text;
  }
}

}  // namespace
