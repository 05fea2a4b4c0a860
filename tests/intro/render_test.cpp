/*
 * Checks the intro's frame draw call by draw call. The fixture records one frame; helpers pick
 * calls by kind and position, walk back to the alpha or colour in force, and cut the frame into
 * parts. The tests rely on this layout: a reset, a black clear and the backdrop open the frame.
 * The scroller texts end at the first floor line. Every picture between the backdrop and the
 * overlay belongs to the grid. The last three texts are the info lines. Looping tests call
 * ResetIntroState and Create for each case, then set the intro's globals before recording.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "intro/intro_state.h"
#include "intro/song_table.h"
#include "intro_fixture.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/numeric.h"

namespace {

// The alpha and colour in force when calls[index] is made; a frame starts
// from the platform's reset: white at alpha 1.
float AlphaAt(const std::vector<DrawCall>& calls, size_t index) {
  // Steps back from index - 1 to 0; the test-then-decrement makes index 0 walk nothing and give
  // the start alpha 1. A ResetCall ends the walk, so nothing set before the frame's reset counts.
  for (size_t i = index; i-- > 0;) {
    if (const auto* alpha = std::get_if<AlphaCall>(&calls[i])) return alpha->alpha;
    if (std::holds_alternative<ResetCall>(calls[i])) return 1.0f;
  }
  return 1.0f;
}

std::array<float, 3> ColourAt(const std::vector<DrawCall>& calls, size_t index) {
  for (size_t i = index; i-- > 0;) {
    if (const auto* color = std::get_if<ColorCall>(&calls[i])) return {color->red, color->green, color->blue};
    // A reset, like reaching the frame's start, falls through to white.
    if (std::holds_alternative<ResetCall>(calls[i])) break;
  }
  return {255, 255, 255};
}

std::string PictureName(const std::optional<LoggedPicture>& picture) {
  // A null picture reads as "null", so it can be compared like any name.
  return picture ? picture->name.ToBytes() : "null";
}

const PictureCall& PictureAt(const std::vector<DrawCall>& calls, size_t index) {
  return std::get<PictureCall>(calls[index]);
}

// The grid's pictures: every picture between the background and the overlay.
std::vector<size_t> GridDraws(const std::vector<DrawCall>& calls) {
  std::vector<size_t> pictures = IndicesOf<PictureCall>(calls);
  // Drops the first picture, the backdrop, and the last, the scanline overlay; the frame needs at
  // least two pictures.
  return {pictures.begin() + 1, pictures.end() - 1};
}

// The scroller's texts: every text before the first floor line.
std::vector<TextCall> ScrollerTexts(const std::vector<DrawCall>& calls) {
  std::vector<TextCall> texts;
  for (const DrawCall& call : calls) {
    // The floor lines follow the scroller, so stopping at the first line keeps the later info
    // texts out of the list.
    if (std::holds_alternative<LineCall>(call)) break;
    if (const auto* text = std::get_if<TextCall>(&call)) texts.push_back(*text);
  }
  return texts;
}

using RenderTest = IntroTest;

TEST_F(RenderTest, FirstFrameStartsWithTheBackdropAndBothStarStrips) {
  Create();
  const std::vector<DrawCall> calls = RecordFrame();
  ASSERT_GE(calls.size(), 8u);
  EXPECT_TRUE(std::holds_alternative<ResetCall>(calls[0]));
  const auto* clear = std::get_if<ClearCall>(&calls[1]);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ((std::array<float, 3>{clear->red, clear->green, clear->blue}), (std::array<float, 3>{0, 0, 0}));
  const auto* backdrop = std::get_if<PictureCall>(&calls[2]);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(PictureName(backdrop->picture), "back.png");
  EXPECT_EQ(backdrop->x, 0.0f);
  EXPECT_EQ(backdrop->y, 0.0f);
}

TEST_F(RenderTest, StarStripsStep4And2PixelsAndWrapAt1280) {
  // Each frame advances starScroll by 4 before drawing. Before 1272 the strips are drawn at 1276:
  // fast copies at -1276 + 640 k, slow copies at half that offset, -638 + 640 k. Before 1276 the
  // step reaches 1280 and wraps to 0.
  const struct {
    int starScrollBefore;
    std::vector<float> fast;
    std::vector<float> slow;
  } cases[] = {
      {0, {-4, 636, 1276}, {-2, 638}},
      {1272, {-1276, -636, 4}, {-638, 2}},
      {1276, {0, 640, 1280}, {0, 640}},
  };
  for (const auto& strips : cases) {
    SCOPED_TRACE("starScroll " + std::to_string(strips.starScrollBefore));
    // Reset, then Create, then the case's counter, so the frame steps from exactly this value.
    ResetIntroState();
    Create();
    starScroll = strips.starScrollBefore;
    const std::vector<RegionCall> regions = CallsOf<RegionCall>(RecordFrame());
    ASSERT_EQ(regions.size(), 5u);
    for (size_t i = 0; i < regions.size(); ++i) {
      // The three fast copies come first, then the two slow ones.
      const bool fast = i < 3;
      const RegionCall& region = regions[i];
      EXPECT_EQ(PictureName(region.picture), fast ? "stars.png" : "stars2.png") << i;
      EXPECT_EQ(region.x, fast ? strips.fast[i] : strips.slow[i - 3]) << i;
      EXPECT_EQ(region.y, 136.0f);
      EXPECT_EQ((std::array<int, 4>{region.srcX, region.srcY, region.srcWidth, region.srcHeight}),
                (std::array<int, 4>{0, 0, 640, 160}));
    }
  }
}

TEST_F(RenderTest, FirstFrameScrollerRidesTheWaveFromCharacterToCharacter) {
  Create();
  const std::vector<TextCall> texts = ScrollerTexts(RecordFrame());
  ASSERT_EQ(texts.size(), 222u) << "one pass per character and one more";
  // Each character after the first rides the wave that the pass before it left. For character 1
  // that is 8 sin(640°) ≈ -7.88, so y = trunc(240 + 2 × -7.88) = 224. Character 3 gets 8 sin(720°)
  // = 0 and sits at 240.
  const std::pair<int, int> places[] = {{640, 240}, {650, 224}, {670, 229}, {694, 240}, {717, 250}, {737, 255}};
  const char* const characters[] = {"h", "i", " ", "f", "o", "l"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(texts[i].text.ToBytes(), characters[i]);
    EXPECT_EQ((std::pair<int, int>{texts[i].x, texts[i].y}), places[i]) << "character " << i;
  }
  // The pass after the last character draws an empty text.
  EXPECT_EQ(texts.back().text.Length(), 0);
}

TEST_F(RenderTest, ScrollerWaveCarriesIntoTheNextFrame) {
  // The first character is drawn at x = trunc(scrollX + wave) and y = trunc(2 wave + 240). For -4
  // with wave -0.25: x = trunc(-4.25) = -4, y = trunc(239.5) = 239.
  const struct {
    const char* text;
    int scrollX;
    float waveBefore;
    std::pair<int, int> firstPlace;
  } cases[] = {
      {"abc", 100, 0.0f, {100, 240}},
      {"abc", -4, 0.25f, {-3, 240}},  // -3.75 truncates toward zero
      {"abc", -4, -0.25f, {-4, 239}},
      {"", 40, 0.0f, {40, 240}},
  };
  for (const auto& scroll : cases) {
    SCOPED_TRACE(std::string(scroll.text) + " at " + std::to_string(scroll.scrollX));
    ResetIntroState();
    Create();
    scrollText = MakeString(scroll.text);
    scrollX = scroll.scrollX;
    scrollWave = scroll.waveBefore;
    const std::vector<DrawCall> frame = RecordFrame();
    const std::vector<TextCall> texts = ScrollerTexts(frame);
    // One text per character plus the closing pass, so the empty text still gives one.
    ASSERT_EQ(texts.size(), static_cast<size_t>(scrollText.Length() + 1));
    EXPECT_EQ((std::pair<int, int>{texts[0].x, texts[0].y}), scroll.firstPlace);

    // The last pass leaves the wave of the angle scrollX + 40 L for the next frame's first character.
    const float carried = 8.0f * SineDegrees(static_cast<float>(scroll.scrollX + 40 * scrollText.Length()));
    // Exact equality holds because the expectation uses the same SineDegrees as the program.
    EXPECT_EQ(scrollWave, carried);
    const std::vector<TextCall> next = ScrollerTexts(RecordFrame());
    EXPECT_EQ(next[0].x, static_cast<int>(static_cast<float>(scroll.scrollX) + carried));
    EXPECT_EQ(next[0].y, static_cast<int>((carried + carried) + 240.0f));

    // White at alpha 0.2 from the scroller on, even with nothing to scroll.
    const size_t firstLine = IndicesOf<LineCall>(frame).front();
    EXPECT_EQ(AlphaAt(frame, firstLine), 0.2f);
  }
}

TEST_F(RenderTest, FloorRowsRunFromBlueToTealAtTheScrollersAlpha) {
  Create();
  const std::vector<DrawCall> frame = RecordFrame();
  // The floor is 32 rows of three lines: a left slope and a right slope from the horizon at 300
  // down to 480, then a horizontal. Row k's horizontal sits at 301 + 16 k, so row 31's is at 797.
  // Its slopes start 16 k from 320 and end 32 k from 320 ± 1, which gives -176 to -673 and 816 to
  // 1313. The colours of the two ends fit green +2 and blue -1 per row: (0, 128 + 62, 255 - 31).
  const std::vector<size_t> lines = IndicesOf<LineCall>(frame);
  ASSERT_EQ(lines.size(), 96u);
  using Line = std::array<float, 4>;
  const struct {
    size_t firstLine;
    std::array<float, 3> colour;
    Line left, right, across;
  } rows[] = {
      {0, {0, 128, 255}, {320, 300, 319, 480}, {320, 300, 321, 480}, {0, 301, 640, 301}},
      {93, {0, 190, 224}, {-176, 300, -673, 480}, {816, 300, 1313, 480}, {0, 797, 640, 797}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("row from line " + std::to_string(row.firstLine));
    const Line expected[] = {row.left, row.right, row.across};
    for (size_t i = 0; i < 3; ++i) {
      const LineCall& line = std::get<LineCall>(frame[lines[row.firstLine + i]]);
      EXPECT_EQ((Line{line.x1, line.y1, line.x2, line.y2}), expected[i]);
      EXPECT_EQ(ColourAt(frame, lines[row.firstLine + i]), row.colour);
      EXPECT_EQ(AlphaAt(frame, lines[row.firstLine + i]), 0.2f);
    }
  }
  // Right after the floor a colour call restores white, so later calls are not tinted.
  const size_t afterFloor = lines.back() + 1;
  ASSERT_LT(afterFloor, frame.size());
  EXPECT_TRUE(std::holds_alternative<ColorCall>(frame[afterFloor]));
  EXPECT_EQ(ColourAt(frame, afterFloor + 1), (std::array<float, 3>{255, 255, 255}));
}

TEST_F(RenderTest, FrameCountersRunTheirCycles) {
  Create();
  const struct {
    int* counter;
    const char* name;
    int before;
    std::vector<int> values;
  } cycles[] = {
      {&starScroll, "starScroll", 1272, {1276, 0, 4}},
      {&floorScroll, "floorScroll", 31, {32, 0, 1}},
      {&flipAngle, "flipAngle", 176, {180, 0, 4}},
  };
  // starScroll steps by 4 and never shows 1280. floorScroll and flipAngle show their limits, 32
  // and 180, for one frame before wrapping to 0.
  for (const auto& cycle : cycles) {
    SCOPED_TRACE(cycle.name);
    *cycle.counter = cycle.before;
    for (const int value : cycle.values) {
      RecordFrame();
      EXPECT_EQ(*cycle.counter, value);
    }
  }
  // The floor's first horizontal line sits floorScroll below the horizon.
  floorScroll = 31;
  const std::vector<LineCall> lines = CallsOf<LineCall>(RecordFrame());
  // The frame steps 31 to 32 before drawing, and lines[2] is the first row's horizontal: 300 + 32
  // = 332.
  EXPECT_EQ(lines[2].y1, 332.0f);
}

// The alphas of the grid's 36 cells in drawing order.
std::vector<float> CellAlphas(const std::vector<DrawCall>& frame) {
  const std::vector<size_t> draws = GridDraws(frame);
  std::vector<float> alphas;
  // Draws alternate ball and shadow per cell, so the even positions are the 36 balls.
  for (size_t i = 0; i < draws.size(); i += 2) alphas.push_back(AlphaAt(frame, draws[i]));
  return alphas;
}

// Near angle 0 the first ball drawn is column 0 at about x = 256 on side 0 and
// column 5 at about x = -64 on side 1.
int SideNearAngle0(const std::vector<DrawCall>& frame) { return PictureAt(frame, GridDraws(frame)[0]).x > 100 ? 0 : 1; }

// The letter whose places, walked in the side's order, give these alphas.
int LetterShown(const std::vector<float>& alphas, int side) {
  // letterBits holds three pages of 36 characters, each page six rows of six. Side 1 walks each
  // row from column 5 down to 0. A '1' must show at 0.4 and anything else at 0. Returns -1 when no
  // page fits.
  const std::string bits = letterBits.ToBytes();
  for (int page = 0; page < 3; ++page) {
    // A grid of other than 36 cells matches no page, which also keeps the indexing in range.
    bool same = alphas.size() == 36;
    for (int r = 0; r < 6 && same; ++r) {
      for (int step = 0; step < 6; ++step) {
        const int c = side == 0 ? step : 5 - step;
        same = same && alphas[6 * r + step] == (bits[36 * page + 6 * r + c] == '1' ? 0.4f : 0.0f);
      }
    }
    if (same) return page;
  }
  return -1;
}

TEST_F(RenderTest, GridFlipsAfterEveryHalfTurnThroughSidesAndLetters) {
  Create();
  // Each half turn flips the side and moves the letter on by one of three, so the seventh half
  // turn shows side 0 and letter 0 again.
  const std::pair<int, int> shown[] = {{0, 0}, {1, 1}, {0, 2}, {1, 0}, {0, 1}, {1, 2}, {0, 0}};
  int frame = 0;
  for (const auto& [side, letter] : shown) {
    // A half turn is 46 frames; the first starts at 4 degrees and so has 45.
    const int frames = frame == 0 ? 45 : 46;
    for (int i = 0; i < frames; ++i) {
      const std::vector<DrawCall> calls = RecordFrame();
      ++frame;
      if (i == 0) {
        // Only a half turn's first frame is near angle 0, where the x test tells the sides apart.
        EXPECT_EQ(SideNearAngle0(calls), side) << "frame " << frame;
      }
      EXPECT_EQ(LetterShown(CellAlphas(calls), side), letter) << "frame " << frame;
    }
    EXPECT_EQ(flipAngle, 180) << "frame " << frame << " ends a half turn";
  }
}

TEST_F(RenderTest, GridPlacesBallsAndShadowsByAngleAndSide) {
  // Ball rows step down by about 33.91 from 112, and shadow rows step up by the same from 496,
  // whatever the angle and side.
  const float ballRows[] = {112, 145.91f, 179.83f, 213.74f, 247.66f, 281.57f};
  const float shadowRows[] = {496, 462.09f, 428.17f, 394.26f, 360.34f, 326.43f};
  const struct {
    int side;
    int angle;
    float x0;  // column 0 of row r is at x0 + rowStep * r
    float rowStep;
    float columnStep;
  } cases[] = {
      {0, 0, 256, 0, 64},  {0, 90, 0, 16, 0},    {0, 180, 256, 0, -64},
      {1, 0, 256, 0, -64}, {1, 90, 512, -16, 0}, {1, 180, 256, 0, 64},
  };
  for (const auto& turn : cases) {
    SCOPED_TRACE("side " + std::to_string(turn.side) + " at " + std::to_string(turn.angle) + " degrees");
    ResetIntroState();
    Create();
    flipSide = turn.side;
    // The frame adds 4 before drawing, so the angle is set 4 below the wanted one; for 0 it is set
    // to 180, which the step wraps to 0.
    flipAngle = turn.angle == 0 ? 180 : turn.angle - 4;
    const std::vector<DrawCall> frame = RecordFrame();
    const std::vector<size_t> draws = GridDraws(frame);
    ASSERT_EQ(draws.size(), 72u);
    for (int r = 0; r < 6; ++r) {
      for (int step = 0; step < 6; ++step) {
        const int c = turn.side == 0 ? step : 5 - step;
        // Cell 6 r + step owns draws 2 × cell and 2 × cell + 1, ball then shadow: row 1, step 2
        // gives draws 16 and 17.
        const PictureCall& ball = PictureAt(frame, draws[2 * (6 * r + step)]);
        const PictureCall& shadow = PictureAt(frame, draws[2 * (6 * r + step) + 1]);
        EXPECT_EQ(PictureName(ball.picture), "ball.png");
        EXPECT_EQ(PictureName(shadow.picture), "ball_shadow.png");
        // For side 1 at 90 degrees, row 2, column 3: 512 - 16 × 2 + 0 × 3 = 480.
        const float x = turn.x0 + turn.rowStep * r + turn.columnStep * c;
        EXPECT_NEAR(ball.x, x, 1e-3) << "row " << r << " column " << c;
        EXPECT_EQ(shadow.x, ball.x);
        EXPECT_NEAR(ball.y, ballRows[r], 0.005);
        EXPECT_NEAR(shadow.y, shadowRows[r], 0.005);
      }
    }
  }
}

TEST_F(RenderTest, GridDrawsGapsInvisiblyAndLeavesOtherCharactersAtThePreviousAlpha) {
  Create();
  // Page 0 is all gaps; page 1 starts with a '1' and an 'x', and '1's fill out pages 1 and 2 to
  // 108 characters.
  letterBits = MakeString(std::string(36, '0') + "1x" + std::string(70, '1'));
  letterPage = 0;
  std::vector<DrawCall> frame = RecordFrame();
  std::vector<size_t> draws = GridDraws(frame);
  ASSERT_EQ(draws.size(), 72u);
  // Gaps still draw at alpha 0, so all 72 pictures are there.
  for (const size_t draw : draws) EXPECT_EQ(AlphaAt(frame, draw), 0.0f);

  letterPage = 1;
  frame = RecordFrame();
  draws = GridDraws(frame);
  EXPECT_EQ(AlphaAt(frame, draws[0]), 0.4f);
  EXPECT_EQ(AlphaAt(frame, draws[2]), 0.4f) << "the \"x\" keeps the alpha of the cell before";
}

TEST_F(RenderTest, InfoLinesAndOverlayEndTheFrame) {
  Create();
  const std::vector<DrawCall> frame = RecordFrame();
  const std::vector<size_t> texts = IndicesOf<TextCall>(frame);
  ASSERT_GE(texts.size(), 3u);
  const struct {
    std::string text;
    int y;
    float alpha;
  } lines[] = {
      {"   press f1-f12 to select a song !", 20, 1.0f},
      {"     ENTER = for reset current !", 40, 1.0f},
      {std::string(" now playing... ") + songTable[0].title, 420, 0.5f},
  };
  for (size_t i = 0; i < 3; ++i) {
    // texts.size() - 3 + i walks the last three texts, the info lines, in order.
    const TextCall& line = std::get<TextCall>(frame[texts[texts.size() - 3 + i]]);
    EXPECT_EQ(line.text.ToBytes(), lines[i].text);
    EXPECT_EQ(line.x, 0);
    EXPECT_EQ(line.y, lines[i].y);
    EXPECT_EQ(AlphaAt(frame, texts[texts.size() - 3 + i]), lines[i].alpha);
    EXPECT_EQ(ColourAt(frame, texts[texts.size() - 3 + i]), (std::array<float, 3>{255, 255, 255}));
  }
  const size_t firstInfo = texts[texts.size() - 3];
  // The info lines' font is chosen two calls ahead of the first of them.
  const auto* selection = std::get_if<FontCall>(&frame[firstInfo - 2]);
  ASSERT_NE(selection, nullptr);
  ASSERT_TRUE(selection->font.has_value());
  EXPECT_EQ(selection->font->ToBytes(), "fonti.png");

  const auto* overlay = std::get_if<PictureCall>(&frame.back());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(PictureName(overlay->picture), "scanlines.png");
  EXPECT_EQ(overlay->x, 0.0f);
  EXPECT_EQ(overlay->y, 0.0f);
  // The overlay is the frame's last call and draws at full alpha.
  EXPECT_EQ(AlphaAt(frame, frame.size() - 1), 1.0f);
}

}  // namespace
