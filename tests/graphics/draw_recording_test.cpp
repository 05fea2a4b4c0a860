#include "platform/draw_recording.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/graphics.h"

namespace {

using Kind = DrawCall::Kind;

class DrawRecording : public testing::Test {
 protected:
  DrawRecording() { RecordDrawCalls(&log); }
  ~DrawRecording() override { RecordDrawCalls(nullptr); }
  std::vector<DrawCall> log;
};

TEST_F(DrawRecording, LogsEveryCallAsMadeAndInOrder) {
  Root<c_Image> picture = AllocateObject<c_Image>(MakeString("ball.png"), 32, 32);
  Root<c_Font> font = AllocateObject<c_Font>();
  const String text = MakeString(" now playing... ");

  ResetDrawState();
  ClearScreen(1, 2, 3);
  SetDrawColor(0, 128, 255);
  SetDrawAlpha(0.2f);
  SelectFont(font);
  SelectFont(nullptr);
  DrawPicture(picture, 256.5f, -112.25f);
  DrawPicture(nullptr, 1, 2);
  DrawPictureRegion(picture, -4, 136, 0, 1, 640, 160);
  DrawPictureRegion(nullptr, 5, 6, 7, 8, 9, 10);
  DrawLineSegment(320, 300, 319, 480);
  DrawTextLine(text, 0, 420, 0.5f, 1);

  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[0].kind, Kind::kReset);

  EXPECT_EQ(log[1].kind, Kind::kClear);
  EXPECT_EQ(std::vector<float>(log[1].values, log[1].values + 3), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(log[2].kind, Kind::kColor);
  EXPECT_EQ(std::vector<float>(log[2].values, log[2].values + 3), (std::vector<float>{0, 128, 255}));
  EXPECT_EQ(log[3].kind, Kind::kAlpha);
  EXPECT_EQ(log[3].values[0], 0.2f);

  EXPECT_EQ(log[4].kind, Kind::kFont);
  EXPECT_EQ(log[4].font, font.get());
  EXPECT_EQ(log[5].kind, Kind::kFont);
  EXPECT_EQ(log[5].font, nullptr);

  EXPECT_EQ(log[6].kind, Kind::kPicture);
  EXPECT_EQ(log[6].image, picture.get());
  EXPECT_EQ(log[6].values[0], 256.5f);
  EXPECT_EQ(log[6].values[1], -112.25f);
  EXPECT_EQ(log[7].kind, Kind::kPicture);
  EXPECT_EQ(log[7].image, nullptr);

  EXPECT_EQ(log[8].kind, Kind::kRegion);
  EXPECT_EQ(log[8].image, picture.get());
  EXPECT_EQ(std::vector<float>(log[8].values, log[8].values + 2), (std::vector<float>{-4, 136}));
  EXPECT_EQ(std::vector<int>(log[8].source, log[8].source + 4), (std::vector<int>{0, 1, 640, 160}));
  EXPECT_EQ(log[9].kind, Kind::kRegion);
  EXPECT_EQ(log[9].image, nullptr);
  EXPECT_EQ(std::vector<int>(log[9].source, log[9].source + 4), (std::vector<int>{7, 8, 9, 10}));

  EXPECT_EQ(log[10].kind, Kind::kLine);
  EXPECT_EQ(std::vector<float>(log[10].values, log[10].values + 4), (std::vector<float>{320, 300, 319, 480}));

  EXPECT_EQ(log[11].kind, Kind::kText);
  EXPECT_TRUE(StringsEqual(log[11].text, text));
  EXPECT_EQ(log[11].source[0], 0);
  EXPECT_EQ(log[11].source[1], 420);
  EXPECT_EQ(log[11].align[0], 0.5f);
  EXPECT_EQ(log[11].align[1], 1.0f);
}

TEST_F(DrawRecording, StopsWhenGivenNull) {
  SetDrawAlpha(1);
  RecordDrawCalls(nullptr);
  SetDrawAlpha(0.5f);
  DrawLineSegment(0, 0, 1, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].values[0], 1.0f);
}

}  // namespace
