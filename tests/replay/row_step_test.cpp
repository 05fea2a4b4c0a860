/*
 * Checks the row step of PlayTick. It covers on which ticks rows are read and which column index
 * each read uses as pattern breaks, the order list and looping move patternBase and songPos. It
 * also covers which channel calls a triggering row makes, in what order, and which per-voice
 * fields the row leaves behind. Each case builds its song in code and usually uses a fresh player.
 * RowCalls keeps only a tick's row calls, and IndicesRead records the index each row step reads.
 * Voice v drives channels v + 1 and v + 5, and pitches are compared as text through Rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "replay_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The rate of a note number, computed here the long way.
std::string Rate(float semitones) {
  // Raises the semitone ratio 1.0594631 to the power in double, then rounds to float and formats
  // with FloatText so the result matches the log's pitch text; Rate(-12) is about 0.5.
  return FloatText(static_cast<float>(std::pow(static_cast<double>(1.0594631f), static_cast<double>(semitones))));
}

// The calls a row step made: everything before the tick step's first gain.
Lines RowCalls(const Lines& tick) {
  Lines row;
  for (const std::string& line : tick) {
    // rfind at position 0 is a starts-with test; the tick step begins with channel 1's gain, so
    // every line before it belongs to the row.
    if (line.rfind("gain", 0) == 0) break;
    row.push_back(line);
  }
  return row;
}

class RowStep : public ReplayTest {
 protected:
  // The column index each row step of the next ticks reads, in order.
  std::vector<int> IndicesRead(int ticks) {
    std::vector<int> read;
    for (int t = 0; t < ticks; ++t) {
      // A row step happens on a tick that begins with tickCounter equal to speed. patternBase plus
      // row is taken before PlayTick so that it names the index that step reads.
      if (player->tickCounter == player->speed) read.push_back(player->patternBase + player->row);
      player->PlayTick();
    }
    log.Take();
    return read;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int i = first; i <= last; ++i) values.push_back(i);
    return values;
  }
  static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(RowStep, ReadsARowEverySpeedTicksAfterTheFirstSpeedTicks) {
  struct Case {
    char16_t speedCharacter;
    std::vector<int> rowTicks;
  };
  // Speed 4 reads rows on ticks 5, 9 and 13, speed 1 on every tick from 2, and speed 0 on ticks 6
  // and 11, five apart.
  for (const Case& c : {Case{4, {5, 9, 13}}, Case{1, {2, 3, 4, 5}}, Case{0, {6, 11}}}) {
    SCOPED_TRACE("speed character " + std::to_string(c.speedCharacter));
    // Replacing the fixture's rooted player gives each case a new state.
    player = AllocateObject<c_zorvPlay>();
    SongBuilder song(1);
    song.Speed(c.speedCharacter).Instrument(1, {3, 0, 0, 0, 1, 0, 0, 0});
    // Every row of pattern 0 plays a note, so each row step leaves row calls in its tick.
    for (int r = 0; r < 32; ++r) song.Row(0, r, 0, u'i', u'8', u'1');
    Load(song);
    std::vector<int> playTicks;
    for (int tick = 1; tick <= c.rowTicks.back(); ++tick) {
      const Lines lines = Tick();
      if (!RowCalls(lines).empty()) playTicks.push_back(tick);
    }
    EXPECT_EQ(playTicks, c.rowTicks);
  }
}

// Pattern 1 starts at index 32, so a break on row 5 is read at index 37 and the next read is 64,
// row 0 of pattern 2. Two voices breaking on the same row still end the pattern once, and a break
// on row 31 reads the same as the pattern's own end.
TEST_F(RowStep, PatternBreakEndsThePatternAfterItsRow) {
  struct Case {
    const char* name;
    int breakRow;
    std::vector<int> voices;
    std::vector<int> read;
  };
  // Position 0 plays pattern 1 (after its first row, which comes from pattern 0), position 1 pattern 2.
  const Case cases[] = {
      {"row 5, one voice", 5, {2}, Join(Join({0}, Range(33, 37)), Range(64, 66))},
      {"row 5, two voices", 5, {0, 3}, Join(Join({0}, Range(33, 37)), Range(64, 66))},
      {"row 31", 31, {1}, Join(Join({0}, Range(33, 63)), Range(64, 66))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = AllocateObject<c_zorvPlay>();
    SongBuilder song(3);
    song.Positions(2).Speed(1).Order(0, 1).Order(1, 2);
    // '-' in the note column is the break, code 130.
    for (const int v : c.voices) song.Row(1, c.breakRow, v, u'-');
    Load(song);
    // With speed 1 the first tick reads no row, so n reads need n + 1 ticks.
    const std::vector<int> read = IndicesRead(static_cast<int>(c.read.size()) + 1);
    EXPECT_EQ(read, c.read);
  }
}

// After the last position the song goes back to position 0 and reads its pattern 1 from row 0,
// index 32, while the song's very first row came from index 0.
TEST_F(RowStep, SongLoopsToItsFirstPositionAfterTheLast) {
  struct Case {
    char16_t positions;
    std::vector<int> read;
  };
  // order: 1, 2; every position after the first row plays its own pattern.
  for (const Case& c : {Case{1, Join(Join({0}, Range(33, 63)), Range(32, 34))},
                        Case{2, Join(Join(Join({0}, Range(33, 63)), Range(64, 95)), Range(32, 34))}}) {
    SCOPED_TRACE(std::to_string(c.positions) + " positions");
    player = AllocateObject<c_zorvPlay>();
    Load(SongBuilder(3).Positions(c.positions).Speed(1).Order(0, 1).Order(1, 2));
    EXPECT_EQ(IndicesRead(static_cast<int>(c.read.size()) + 1), c.read);
    EXPECT_EQ(player->songPos, 0);
  }
}

// The order list has 256 entries; a song claiming no positions or more than
// 256 goes back to the first position after the 256th.
TEST_F(RowStep, PositionsOutsideTheOrderListWrapAfterTheLastEntry) {
  for (const int positions : {0, 300}) {
    SCOPED_TRACE(std::to_string(positions) + " positions");
    player = AllocateObject<c_zorvPlay>();
    Load(SongBuilder(1).Speed(1));
    // songRows is set directly to 0 or 300 × 32, and neither fits the 256-entry order list.
    player->songRows = positions * 32;
    int highest = 0;
    for (int rowStep = 0; rowStep < 256 * 32; ++rowStep) {
      player->PlayTick();
      highest = std::max(highest, player->songPos);
    }
    log.Take();
    EXPECT_EQ(highest, 255);
    // The 8192 ticks at speed 1 made 8191 row steps. This tick's step reads the last row of
    // position 255, after which songPos and row are back at 0.
    player->PlayTick();
    EXPECT_EQ(player->songPos, 0);
    EXPECT_EQ(player->row, 0);
  }
}

TEST_F(RowStep, RestartReadsPatternZeroFirstThenTheFirstPositionsPattern) {
  Load(SongBuilder(6)
           .Order(0, 5)
           .Instrument(1, {3, 0, 0, 0, 200, 0, 0, 0})
           .Row(0, 0, 0, u'i', u'8', u'1')
           .Row(5, 0, 0, u'p', u'8', u'1')
           .Row(5, 1, 0, u'q', u'8', u'1'));
  Tick(4 * 7);
  player->RestartSong();
  log.Take();
  // After the restart the first row comes from pattern 0 again: note 'i' at octave 0 plays at rate
  // 1, and channel 5 matches channel 1 because instrument 1's detune value is 0 here.
  EXPECT_EQ(RowCalls(Tick(5)), (Lines{"pitch 1 1", "pitch 5 1", "halt 1", "halt 5", "play 1 w0 1", "play 5 w3 1"}));
  const Lines second = RowCalls(Tick(4));
  ASSERT_FALSE(second.empty());
  // The second row comes from pattern 5, the first position's pattern, at its row 1. There 'q',
  // code 12, plays 12 semitones below 'i', and row 0's 'p' is never read.
  EXPECT_EQ(second[0], "pitch 1 " + Rate(-12));
  EXPECT_EQ(player->patternBase, 5 * 32);
}

TEST_F(RowStep, TriggerCallsFollowTheRowsNoteVolumeAndOctave) {
  struct RowContent {
    char16_t note, volume, octave;
  };
  struct Case {
    const char* name;
    RowContent first, second;
    Lines secondCalls;
  };
  // Instrument 1's waveform 3 plays w0 on channel 1 and w3 on channel 5.
  const Lines restart = {"halt 1", "halt 5", "play 1 w0 1", "play 5 w3 1"};
  // Detune value 100 puts channel 5's rate 0.125 above channel 1's.
  auto rates = [](float n) { return Lines{"pitch 1 " + Rate(n), "pitch 5 " + FloatText(std::stof(Rate(n)) + 0.125f)}; };
  auto join = [](Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const RowContent none{u'.', u'0', u'0'};
  // Semitones follow code + 12 × octave − 24: 't' (19) at octave 4 gives 43 and plays, while '6'
  // (20) at octave 4 would give 44 and makes no call.
  const Case cases[] = {
      {"note 24 at octave 0 with a volume", none, {u'i', u'8', u'0'}, join(rates(0), restart)},
      {"note number 43 plays", none, {u't', u'8', u'4'}, join(rates(43), restart)},
      {"note number 44 does nothing", none, {u'6', u'8', u'4'}, {}},
      {"a note without volume on a sounding voice only retunes", {u'i', u'8', u'0'}, {u'q', u'0', u'1'}, rates(0)},
      {"a note on a silent voice does nothing", none, {u'q', u'0', u'0'}, {}},
      {"note off halts both channels", {u'i', u'8', u'0'}, {u'<', u'0', u'0'}, {"halt 1", "halt 5"}},
      {"note off at octave 3 with a volume halts only", none, {u'<', u'8', u'3'}, {"halt 1", "halt 5"}},
      {"note off on a silent voice halts nothing", none, {u'<', u'0', u'0'}, {}},
      {"a volume with an empty note", none, {u'.', u'4', u'0'}, {}},
      {"a volume with a slide", none, {u'+', u'4', u'0'}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = AllocateObject<c_zorvPlay>();
    Load(SongBuilder(1)
             .Speed(1)
             .Instrument(1, {3, 100, 0, 0, 255, 0, 0, 0})
             .Row(0, 0, 0, c.first.note, c.first.volume, u'1', c.first.octave)
             .Row(0, 1, 0, c.second.note, c.second.volume, u'0', c.second.octave));
    // Tick 2 reads row 0; the next tick reads row 1, whose calls are compared.
    Tick(2);
    EXPECT_EQ(RowCalls(Tick()), c.secondCalls);
  }
}

TEST_F(RowStep, RowStateFollowsTheRow) {
  Load(SongBuilder(1)
           .Speed(1)
           .Instrument(1, {3, 100, 0, 0, 255, 0, 0, 0})
           .Row(0, 0, 1, u'i', u'8', u'1', u'2')
           .Row(0, 1, 1, u'.', u'4', u'0', u'5')
           .Row(0, 2, 1, u'q', u'0', u'0', u'0')
           .Row(0, 3, 1, u'#', u'0', u'1', u'x'));
  const c_zorvPlay& p = *player;
  Tick(2);
  // Volume digit 8 gives 1.0 and 4 later gives 0.5. Detune 100 comes from instrument 1 and octave
  // 2 from row 0.
  EXPECT_EQ(p.volume[1], 1.0f);
  EXPECT_EQ(p.playNote[1], 24.0f);
  EXPECT_EQ(p.detune[1], 100.0f);
  EXPECT_EQ(p.curInstrument[1], 1);
  EXPECT_EQ(p.curOctave[1], 2);
  Tick();  // volume digit 4, no instrument: the octave reaches no current state
  EXPECT_EQ(p.volume[1], 0.5f);
  // '.' has code 255 and is stored as both row note and last row note, while playNote stays 24.
  EXPECT_EQ(p.rowNote[1], 255.0f);
  EXPECT_EQ(p.lastRowNote[1], 255.0f);
  EXPECT_EQ(p.playNote[1], 24.0f);
  EXPECT_EQ(p.rowOctave[1], 5);
  EXPECT_EQ(p.curOctave[1], 2);
  Tick();  // a real note resets the note state
  EXPECT_EQ(p.playNote[1], 12.0f);
  // Instrument 1's fifth value, 255, sets the decay to 0.1 / 255.
  EXPECT_EQ(p.decay[1], 0.1f / 255.0f);
  EXPECT_EQ(p.arpCounter[1], 1);
  Tick();  // an instrument with an octave character that is no digit
  // 'x' is no digit, so the octave reads 0, and '#' (129) is stored without changing playNote.
  EXPECT_EQ(p.curOctave[1], 0);
  EXPECT_EQ(p.lastRowNote[1], 129.0f);
  EXPECT_EQ(p.playNote[1], 12.0f);
}

TEST_F(RowStep, InstrumentWaveformChoosesTheVoicesSoundPair) {
  struct Case {
    char16_t waveform;
    const char* first;
    const char* second;
  };
  // Waveforms 1 to 3 pair with w3 and 4 to 7 with w7; 0 and 8 give neither channel a sound.
  const Case cases[] = {{1, "w1", "w3"}, {2, "w2", "w3"}, {3, "w0", "w3"},     {4, "w5", "w7"},    {5, "w1", "w7"},
                        {6, "w4", "w7"}, {7, "w6", "w7"}, {0, "null", "null"}, {8, "null", "null"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("waveform " + std::to_string(c.waveform));
    player = AllocateObject<c_zorvPlay>();
    Load(SongBuilder(1).Speed(1).Instrument(2, {c.waveform, 0, 0, 0, 255, 0, 0, 0}).Row(0, 0, 2, u'i', u'8', u'2'));
    const Lines row = RowCalls(Tick(2));
    // The row makes two pitches, two halts and two plays, and voice 2 uses channels 3 and 7.
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[4], std::string("play 3 ") + c.first + " 1");
    EXPECT_EQ(row[5], std::string("play 7 ") + c.second + " 1");
  }
}

TEST_F(RowStep, InstrumentDigitZeroSwitchesSoundsOnly) {
  Load(SongBuilder(1)
           .Speed(1)
           .Instrument(0, {3, 0, 0, 0, 0, 0, 0, 0})
           .Instrument(1, {4, 100, 0, 0, 255, 0, 0, 0})
           .Row(0, 0, 0, u'i', u'8', u'1', u'2')
           .Row(0, 1, 0, u'i', u'8', u'0', u'1'));
  EXPECT_EQ(RowCalls(Tick(2)), (Lines{"pitch 1 " + Rate(24), "pitch 5 " + FloatText(std::stof(Rate(24)) + 0.125f),
                                      "halt 1", "halt 5", "play 1 w5 1", "play 5 w7 1"}));
  // Digit 0 takes its sounds from instrument 0's waveform 3 and its pitch from the row's octave 1,
  // 24 + 12 − 24 = 12. Detune, curInstrument and curOctave stay as the row before left them, so
  // channel 5 is still 0.125 higher.
  EXPECT_EQ(RowCalls(Tick()), (Lines{"pitch 1 " + Rate(12), "pitch 5 " + FloatText(std::stof(Rate(12)) + 0.125f),
                                     "halt 1", "halt 5", "play 1 w0 1", "play 5 w3 1"}));
  EXPECT_EQ(player->detune[0], 100.0f);
  EXPECT_EQ(player->curInstrument[0], 1);
  EXPECT_EQ(player->curOctave[0], 2);
}

// The whole of one triggering tick, in order: the row's calls, then the
// gains of channels 1, 5, 2, 6, 3, 7, 4, 8 and their rates in the same order.
TEST_F(RowStep, TriggeringTickMakesItsCallsInOrder) {
  Load(SongBuilder(1).Speed(1).Instrument(1, {3, 100, 0, 0, 1, 0, 0, 0}).Row(0, 0, 0, u'i', u'8', u'1'));
  // Voices without a note get gain 0 and note 0 at octave 0, 24 semitones below 'i', hence
  // Rate(-24).
  const std::string low = Rate(-24);
  EXPECT_EQ(Tick(2), (Lines{"pitch 1 1",      "pitch 5 1.125",  "halt 1",         "halt 5",         "play 1 w0 1",
                            "play 5 w3 1",    "gain 1 0.9",     "gain 5 0.9",     "gain 2 0",       "gain 6 0",
                            "gain 3 0",       "gain 7 0",       "gain 4 0",       "gain 8 0",       "pitch 1 1",
                            "pitch 5 1.125",  "pitch 2 " + low, "pitch 6 " + low, "pitch 3 " + low, "pitch 7 " + low,
                            "pitch 4 " + low, "pitch 8 " + low}));
}

}  // namespace
