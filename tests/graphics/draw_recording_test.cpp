/*
 * Tests the draw call recorder. The fixture points RecordDrawCalls at its own vector for each test
 * and detaches it afterwards, so each drawing function appends one variant entry to that log, and
 * the tests read the entries back by index and type. They check three things: every call, null
 * pictures and fonts included, is logged in call order with its arguments; pictures and fonts are
 * logged by name and size, so the entries outlive the objects once they are collected; and passing
 * null stops recording.
 */
#include "platform/graphics/draw_recording.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/strip_font.h"

namespace {

class DrawRecording : public testing::Test {
 protected:
  // Recording starts before the test body runs, so every call in the body lands in log. The
  // destructor hands back nullptr so that later calls do not go into this fixture's vector once it
  // is destroyed.
  DrawRecording() { RecordDrawCalls(&log); }
  ~DrawRecording() override { RecordDrawCalls(nullptr); }

  // The type check is an EXPECT, so a wrong entry is reported with its index and the test goes on.
  // On a mismatch a default-constructed static Call is returned, so the caller's field checks fail
  // instead of dereferencing null.
  template <typename Call>
  const Call& At(size_t index) {
    EXPECT_TRUE(std::holds_alternative<Call>(log.at(index))) << "call " << index;
    static const Call none{};
    const Call* call = std::get_if<Call>(&log.at(index));
    return call ? *call : none;
  }

  std::vector<DrawCall> log;
};

// A call logged without a picture reads as "null", so null and named pictures can both be compared
// as strings.
std::string Name(const std::optional<LoggedPicture>& picture) { return picture ? picture->name.ToBytes() : "null"; }

// Builds a 20 x 4 opaque white picture (20 * 4 pixels of 4 bytes, 320 bytes) under the given name
// and makes a font of 2 glyphs from character 65. The font is then logged under that picture's
// name.
c_Font* FontFromStrip(const char* name) {
  PicturePixels pixels;
  pixels.width = 20;
  pixels.height = 4;
  pixels.rgba.assign(20 * 4 * 4, 255);
  return MakeStripFont(MakePicture(MakeString(name), std::move(pixels)), 2, 65);
}

TEST_F(DrawRecording, LogsEveryCallAsMadeAndInOrder) {
  Root<c_Image> picture = AllocateObject<c_Image>(MakeString("ball.png"), 32, 24);
  Root<c_Font> font = FontFromStrip("glyphs.png");
  // A font with no strip, which is logged with an empty name rather than as no font.
  Root<c_Font> blank = AllocateObject<c_Font>();
  const String text = MakeString(" now playing... ");

  // Twelve calls after the reset give 13 entries, because the three null arguments still each
  // produce one.
  ResetDrawState();
  ClearScreen(1, 2, 3);
  SetDrawColor(0, 128, 255);
  SetDrawAlpha(0.2f);
  SelectFont(font);
  SelectFont(blank);
  SelectFont(nullptr);
  DrawPicture(picture, 256.5f, -112.25f);
  DrawPicture(nullptr, 1, 2);
  DrawPictureRegion(picture, -4, 136, 0, 1, 640, 160);
  DrawPictureRegion(nullptr, 5, 6, 7, 8, 9, 10);
  DrawLineSegment(320, 300, 319, 480);
  DrawTextLine(text, 0, 420, 0.5f, 1);

  ASSERT_EQ(log.size(), 13u);
  At<ResetCall>(0);
  const ClearCall& clear = At<ClearCall>(1);
  // Components are logged as given, so 128 and 255 stay as they are and are not scaled to a 0 to 1
  // range.
  EXPECT_EQ((std::array<float, 3>{clear.red, clear.green, clear.blue}), (std::array<float, 3>{1, 2, 3}));
  const ColorCall& color = At<ColorCall>(2);
  EXPECT_EQ((std::array<float, 3>{color.red, color.green, color.blue}), (std::array<float, 3>{0, 128, 255}));
  EXPECT_EQ(At<AlphaCall>(3).alpha, 0.2f);

  ASSERT_TRUE(At<FontCall>(4).font.has_value());
  EXPECT_EQ(At<FontCall>(4).font->ToBytes(), "glyphs.png");
  ASSERT_TRUE(At<FontCall>(5).font.has_value()) << "a font without a strip is still not the default font";
  EXPECT_EQ(At<FontCall>(5).font->Length(), 0);
  EXPECT_FALSE(At<FontCall>(6).font.has_value());

  const PictureCall& drawn = At<PictureCall>(7);
  EXPECT_EQ(Name(drawn.picture), "ball.png");
  EXPECT_EQ(drawn.picture->width, 32);
  EXPECT_EQ(drawn.picture->height, 24);
  EXPECT_EQ(drawn.x, 256.5f);
  EXPECT_EQ(drawn.y, -112.25f);
  // Drawing a null picture is still logged, with the picture left empty.
  EXPECT_EQ(Name(At<PictureCall>(8).picture), "null");

  const RegionCall& region = At<RegionCall>(9);
  EXPECT_EQ(Name(region.picture), "ball.png");
  EXPECT_EQ((std::array<float, 2>{region.x, region.y}), (std::array<float, 2>{-4, 136}));
  EXPECT_EQ((std::array<int, 4>{region.srcX, region.srcY, region.srcWidth, region.srcHeight}),
            (std::array<int, 4>{0, 1, 640, 160}));
  const RegionCall& nullRegion = At<RegionCall>(10);
  EXPECT_EQ(Name(nullRegion.picture), "null");
  // A null region still keeps its whole source rectangle.
  EXPECT_EQ((std::array<int, 4>{nullRegion.srcX, nullRegion.srcY, nullRegion.srcWidth, nullRegion.srcHeight}),
            (std::array<int, 4>{7, 8, 9, 10}));

  const LineCall& line = At<LineCall>(11);
  EXPECT_EQ((std::array<float, 4>{line.x1, line.y1, line.x2, line.y2}), (std::array<float, 4>{320, 300, 319, 480}));

  const TextCall& written = At<TextCall>(12);
  EXPECT_TRUE(StringsEqual(written.text, text));
  EXPECT_EQ(written.x, 0);
  EXPECT_EQ(written.y, 420);
  EXPECT_EQ(written.alignX, 0.5f);
  EXPECT_EQ(written.alignY, 1.0f);
}

// The log is read after the frame, when the collector may have freed what was
// drawn and reused its memory for new objects.
TEST_F(DrawRecording, KeepsWhatWasDrawnAfterItIsCollected) {
  {
    // These are rooted only inside the block, so after it CollectUnreachable may free them and the
    // two allocations below may reuse their memory. The log must still give the old names and
    // sizes.
    Root<c_Image> picture = AllocateObject<c_Image>(MakeString("gone.png"), 17, 9);
    Root<c_Font> font = FontFromStrip("gone_font.png");
    SelectFont(font);
    DrawPicture(picture, 1, 2);
    DrawPictureRegion(picture, 3, 4, 0, 0, 5, 6);
    SelectFont(nullptr);
  }
  CollectUnreachable();
  Root<c_Image> newcomer = AllocateObject<c_Image>(MakeString("new.png"), 1, 1);
  Root<c_Font> newFont = FontFromStrip("new_font.png");

  // The SelectFont(nullptr) at the end of the block is the fourth entry.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(At<FontCall>(0).font->ToBytes(), "gone_font.png");
  for (const std::optional<LoggedPicture>& picture : {At<PictureCall>(1).picture, At<RegionCall>(2).picture}) {
    EXPECT_EQ(Name(picture), "gone.png");
    EXPECT_EQ(picture->width, 17);
    EXPECT_EQ(picture->height, 9);
  }
}

TEST_F(DrawRecording, StopsWhenGivenNull) {
  SetDrawAlpha(1);
  // Detaches the log mid-test, so the alpha and line calls after it leave the single entry alone.
  RecordDrawCalls(nullptr);
  SetDrawAlpha(0.5f);
  DrawLineSegment(0, 0, 1, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(At<AlphaCall>(0).alpha, 1.0f);
}

}  // namespace
