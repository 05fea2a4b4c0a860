/*
 * Tests what PlayTick does each tick (gain envelope, arpeggio, detune of the second channel,
 * slides and rates) by reading the sound calls the fixture's log records. Each tick ends by
 * setting a gain and a pitch for all eight channels, and voice 0 drives channels 1 and 5. TickStep
 * loads a one-note song and throws away the calls of the tick before the note, so each NextTick
 * returns one tick's calls, starting with the note's own tick. Cases that need a new player
 * replace `player` before loading.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "replay_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Rounds the power to float once, from the double result; for example, Rate(-24) is the quarter
// rate a silent channel gets.
float Rate(float semitones) {
  return static_cast<float>(std::pow(static_cast<double>(1.0594631f), static_cast<double>(semitones)));
}

// Copies a float's bits so rates can be compared exactly, for example 1.0f as 0x3f800000.
unsigned Bits(float value) {
  unsigned bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The value of the last call of a kind on a channel in the log: the tick
// step's, when the row step set a rate too.
float ValueOf(const std::vector<SoundCall>& calls, SoundCall::Kind kind, int channel) {
  // Searches from the end, so a value the tick step sets wins over one the row step set earlier in
  // the same tick.
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    if (call->kind == kind && call->channel == channel) return call->value;
  }
  ADD_FAILURE() << "no call on channel " << channel;
  // NAN makes every later comparison with the result fail as well.
  return NAN;
}

class TickStep : public ReplayTest {
 protected:
  // Loads a song of speed 1 whose first row plays note "i" on voice 0 with
  // instrument 1, and runs the tick before that row.
  void LoadNote(std::array<char16_t, 8> instrument, char16_t volume = u'8', char16_t octave = u'0') {
    // The tests fill the instrument's eight values as follows: 3, detune, pitch drop, modulation,
    // decay time, arpeggio step, second note and third note.
    Load(SongBuilder(1).Speed(1).Instrument(1, instrument).Row(0, 0, 0, u'i', volume, u'1', octave));
    player->PlayTick();
    log.Take();
  }
  std::vector<SoundCall> NextTick() {
    player->PlayTick();
    return log.Take();
  }
};

TEST_F(TickStep, NewPlayersFirstTickMutesAllEightChannels) {
  player->PlayTick();
  const std::string low = FloatText(Rate(-24));
  // A new player sends gains and then pitches, in channel order 1, 5, 2, 6, 3, 7, 4, 8, with the
  // quarter rate for every pitch.
  EXPECT_EQ(log.TakeLines(*player),
            (Lines{"gain 1 0", "gain 5 0", "gain 2 0", "gain 6 0", "gain 3 0", "gain 7 0", "gain 4 0", "gain 8 0",
                   "pitch 1 " + low, "pitch 5 " + low, "pitch 2 " + low, "pitch 6 " + low, "pitch 3 " + low,
                   "pitch 7 " + low, "pitch 4 " + low, "pitch 8 " + low}));
}

TEST_F(TickStep, EnvelopeFallsByATenthOverTheDecayTime) {
  struct Case {
    const char* name;
    char16_t volumeDigit, decayTime;
    std::vector<float> gains;  // from the note's own tick on
  };
  // The gain drops by 0.1 / decay time each tick from the volume digit / 8. Digit 15 starts at
  // 1.875 and stops at 0.875, where the next step would fall below 1.875 - 1. Decay 2 drops by
  // 0.05 each tick.
  const Case cases[] = {
      {"digit 8 fades out and resets", u'8', 1, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0}},
      {"digit 15 holds below its volume minus 1",
       u'f',
       1,
       {1.775f, 1.675f, 1.575f, 1.475f, 1.375f, 1.275f, 1.175f, 1.075f, 0.975f, 0.875f, 0.875f, 0.875f}},
      {"decay time 2 takes twice as long", u'8', 2, {0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f}},
      {"decay time 0 is silent from the first tick", u'8', 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = AllocateObject<c_zorvPlay>();
    LoadNote({3, 0, 0, 0, c.decayTime, 0, 0, 0}, c.volumeDigit);
    for (size_t t = 0; t < c.gains.size(); ++t) {
      const std::vector<SoundCall> calls = NextTick();
      const float gain = ValueOf(calls, SoundCall::Kind::kGain, 1);
      // Both channels of voice 0 get the same gain.
      EXPECT_EQ(ValueOf(calls, SoundCall::Kind::kGain, 5), gain);
      EXPECT_NEAR(gain, c.gains[t], 1e-6) << "tick " << t;
      // Where silence is expected, the gain must be exactly zero, not just near it.
      if (c.gains[t] == 0) {
        EXPECT_EQ(gain, 0.0f) << "tick " << t;
      }
    }
  }
}

TEST_F(TickStep, LoudVoiceHoldsItsGainOnceTheDecayPassesOne) {
  LoadNote({3, 0, 0, 0, 1, 0, 0, 0}, u'f');
  for (int t = 0; t < 10; ++t) NextTick();
  const float held = ValueOf(NextTick(), SoundCall::Kind::kGain, 1);
  // The held gain lies between 0.775 and 0.875, just above the next 0.1 step.
  EXPECT_LT(held, 1.875f - 1.0f);
  EXPECT_GT(held, 1.875f - 1.1f);
  for (int t = 0; t < 15; ++t) ASSERT_EQ(ValueOf(NextTick(), SoundCall::Kind::kGain, 1), held);
}

TEST_F(TickStep, ArpeggioCyclesThroughItsThreeNotes) {
  struct Case {
    const char* name;
    char16_t step, modulation, note2, note3;
    std::vector<float> offsets;  // from the note's own tick on
  };
  // The step is the number of ticks per note, and step 0 holds the third note. The offset is note
  // * depth / 15, where depth is the low four bits: depth 5 turns notes 3 and 6 into 1 and 2, and
  // 0x30 has depth 0.
  const Case cases[] = {
      {"step 2", 2, 15, 4, 7, {0, 0, 4, 4, 7, 7, 0, 0, 4}},
      {"step 1, depth 5", 1, 5, 3, 6, {0, 1, 2, 0, 1, 2}},
      {"step 0 holds the third note", 0, 15, 4, 7, {7, 7, 7, 7, 7}},
      {"depth 0", 2, 0x30, 4, 7, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = AllocateObject<c_zorvPlay>();
    LoadNote({3, 0, 0, c.modulation, 255, c.step, c.note2, c.note3});
    for (size_t t = 0; t < c.offsets.size(); ++t) {
      const std::vector<SoundCall> calls = NextTick();
      EXPECT_EQ(player->arpOffset[0], c.offsets[t]) << "tick " << t;
      // At octave 0, channel 1's rate is the arpeggio offset alone.
      EXPECT_EQ(ValueOf(calls, SoundCall::Kind::kPitch, 1), Rate(c.offsets[t])) << "tick " << t;
    }
  }
}

// The factor sits in the high four bits of the modulation, and the period is 3 * factor ticks; the
// cases list the sign for each tick.
TEST_F(TickStep, SecondChannelDetuneAlternatesWithTheModulationFactor) {
  struct Case {
    char16_t factor;
    std::vector<int> signs;  // from the note's own tick on
  };
  // Factor 1: the first tick of each cycle keeps the sign it had (+1 from instrument 0 before the note).
  const Case cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1}},
      {1, {1, -1, -1, -1, -1, -1, -1}},
      {2, {1, 1, 1, -1, -1, -1, 1, 1, 1, -1}},
      {3, {1, 1, 1, 1, -1, -1, -1, -1, -1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("factor " + std::to_string(c.factor));
    player = AllocateObject<c_zorvPlay>();
    LoadNote({3, 100, 0, static_cast<char16_t>(16 * c.factor), 255, 0, 0, 0});
    for (size_t t = 0; t < c.signs.size(); ++t) {
      const std::vector<SoundCall> calls = NextTick();
      EXPECT_EQ(player->detuneSign[0], c.signs[t]) << "tick " << t;
      // With detune 100, channel 5 runs at 1 + 0.125 for a plus sign and 1 - 0.125 for a minus
      // sign.
      EXPECT_EQ(ValueOf(calls, SoundCall::Kind::kPitch, 5), c.signs[t] > 0 ? 1.125f : 0.875f) << "tick " << t;
    }
    EXPECT_EQ(player->detunePeriod[0], 3 * c.factor);
  }
}

TEST_F(TickStep, SlideCodesMoveTheRateEveryTickOfTheirRow) {
  struct Case {
    char16_t code;
    float perTick;
  };
  // '+' lowers the rate by 0.04 each tick and '#' raises it by the same amount.
  for (const Case c : {Case{u'+', -8 * 0.005f}, Case{u'#', 8 * 0.005f}}) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.code)));
    player = AllocateObject<c_zorvPlay>();
    Load(SongBuilder(1)
             .Instrument(1, {3, 0, 0, 0, 255, 0, 0, 0})
             .Row(0, 0, 0, u'i', u'8', u'1')
             .Row(0, 1, 0, c.code)
             .Row(0, 3, 0, u'i'));
    for (int t = 0; t < 8; ++t) player->PlayTick();  // up to the slide row
    log.Take();
    float slide = 0.0f;
    for (int t = 0; t < 4; ++t) {
      const std::vector<SoundCall> calls = NextTick();
      slide += c.perTick;
      EXPECT_FLOAT_EQ(player->slide[0], slide) << "tick " << t;
      // Channel 1's rate is 1 plus the slide, because the note is at base rate.
      EXPECT_EQ(ValueOf(calls, SoundCall::Kind::kPitch, 1), 1.0f + player->slide[0]) << "tick " << t;
    }
    const float afterRow = player->slide[0];
    for (int t = 0; t < 4; ++t) NextTick();  // an empty row keeps the slide
    EXPECT_EQ(player->slide[0], afterRow);
    NextTick();  // a new note ends it
    EXPECT_EQ(player->slide[0], 0.0f);
  }
}

TEST_F(TickStep, RatesOfTheTwoChannels) {
  struct Case {
    const char* name;
    char16_t octave, detune, pitchDrop, decayTime;
    unsigned firstBits, secondBits;
  };
  // 0x40000005 is five float steps above 2.0. The pitch drop takes drop * 0.1 / decay time from
  // both rates after one tick.
  const Case cases[] = {
      {"note 24, octave 0", u'0', 0, 0, 255, 0x3f800000, 0x3f800000},
      {"detune 100", u'0', 100, 0, 255, 0x3f800000, 0x3f900000},  // 1.125
      {"one octave up: five units above 2", u'1', 0, 0, 255, 0x40000005, 0x40000005},
      {"pitch drop 2 after one tick of decay time 10", u'0', 0, 2, 10, Bits(1.0f - 2.0f * (0.1f / 10.0f)),
       Bits(1.0f - 2.0f * (0.1f / 10.0f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = AllocateObject<c_zorvPlay>();
    LoadNote({3, c.detune, c.pitchDrop, 0, c.decayTime, 0, 0, 0}, u'8', c.octave);
    const std::vector<SoundCall> calls = NextTick();
    // The last eight calls are the pitches, with channel 1 first and channel 5 second.
    const std::vector<SoundCall> rates(calls.end() - 8, calls.end());
    EXPECT_EQ(rates[0].channel, 1);
    EXPECT_EQ(Bits(rates[0].value), c.firstBits);
    EXPECT_EQ(rates[1].channel, 5);
    EXPECT_EQ(Bits(rates[1].value), c.secondBits);
  }
}

// Counters that no test resets stop at INT_MAX instead of overflowing; by
// then no step or period can match them.
TEST_F(TickStep, CountersThatNeverResetStopAtTheirLargestValue) {
  // Modulation 0x1F gives detune factor 1 and arpeggio depth 15.
  LoadNote({3, 100, 0, 0x1F, 255, 0, 4, 7});
  NextTick();
  player->arpCounter[0] = INT_MAX - 1;
  player->detuneCounter[0] = INT_MAX - 1;
  for (int t = 0; t < 3; ++t) NextTick();
  EXPECT_EQ(player->arpCounter[0], INT_MAX);
  EXPECT_EQ(player->detuneCounter[0], INT_MAX);
  // With the counter stuck at its largest value, the offset stays on the third note and the detune
  // sign stays minus.
  EXPECT_EQ(player->arpOffset[0], 7.0f);
  EXPECT_EQ(player->detuneSign[0], -1);
}

}  // namespace
