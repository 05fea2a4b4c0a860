#include "song_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "intro/song_table.h"
#include "platform/runtime/object.h"
#include "platform/sound/sound_recording.h"
#include "replay/zorv_play.h"
#include "support/loopback_device.h"

namespace {

constexpr int kRate = 22050;
// OpenAL Soft clamps its mix to 16 bits, so a song that overdrives the mix
// shows up as samples pinned near full scale rather than as wrap-around.
constexpr int kHeadroomLimit = 32000;

// The ticks from the first row to the row where the song starts over,
// sequenced as the replay's row step does it: a break in any voice ends the
// position, the position wraps after the last one, and the first row of the
// song comes from pattern 0.
int LoopTicks(const c_zorvPlay& song) {
  const int positions = song.songRows / 32;
  if (positions < 1) return 0;
  int songPos = 0;
  int row = 0;
  int patternBase = 0;
  int rows = 0;
  do {
    ++rows;
    for (int voice = 0; voice < 4; ++voice)
      if (CharCodeAt(song.column[voice], patternBase + row) == '-') row = 31;
    if (++row == 32) {
      if (++songPos == positions) songPos = 0;
      row = 0;
    }
    patternBase = (*song.order)[songPos] * 32;
  } while (songPos != 0 || row != 0);
  return rows * song.speed;
}

class SongRenderTest : public testing::TestWithParam<int> {};

TEST_P(SongRenderTest, PlaysItsWholeLoopCleanlyOnAllFourVoices) {
  const SongEntry& entry = songTable[GetParam()];
  Root<c_zorvPlay> song = AllocateObject<c_zorvPlay>();
  ASSERT_TRUE(StringsEqual(song->LoadSong(MakeString(entry.file)), MakeString("File Loaded..."))) << entry.file;
  const int loopTicks = LoopTicks(*song);
  EXPECT_GE(loopTicks, 60 * kTicksPerSecond) << "the song loops before a minute has passed";

  // From the first call to the end of the loop: speed ticks of waiting, then every row once.
  const int ticks = song->speed + loopTicks;
  const int frames = static_cast<int>(static_cast<int64_t>(ticks) * kRate / kTicksPerSecond);
  const LoopbackDevice device(kRate);  // closed when the test ends, however it ends
  std::vector<SoundCall> calls;
  std::vector<int16_t> mix;
  RecordSoundCalls(&calls);
  const RenderResult result = RenderSong(MakeString(entry.file), kRate, frames, mix);
  RecordSoundCalls(nullptr);
  if (result == RenderResult::kNoLoopbackDevice) GTEST_SKIP() << "OpenAL Soft has no loopback device here";
  ASSERT_EQ(result, RenderResult::kRendered);

  int peak = 0;
  for (const int16_t sample : mix) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  EXPECT_LT(peak, kHeadroomLimit) << "the mix clips";
  EXPECT_GT(peak, 1000) << "the mix is all but silent";

  // A voice is heard when its first channel gets a gain above 0 while it
  // plays a sound; OpenAL refuses rates of 0 or less, so none may be set.
  const c_Sound* playing[9] = {};
  bool heard[4] = {};
  for (const SoundCall& call : calls) {
    ASSERT_GE(call.channel, 1);
    ASSERT_LE(call.channel, 8);
    switch (call.kind) {
      case SoundCall::Kind::kPlay:
        playing[call.channel] = call.sound;
        break;
      case SoundCall::Kind::kHalt:
        playing[call.channel] = nullptr;
        break;
      case SoundCall::Kind::kGain:
        if (call.channel <= 4 && call.value > 0.0f && playing[call.channel]) heard[call.channel - 1] = true;
        break;
      case SoundCall::Kind::kPitch:
        EXPECT_GT(call.value, 0.0f) << "channel " << call.channel;
        break;
    }
  }
  for (int voice = 0; voice < 4; ++voice) EXPECT_TRUE(heard[voice]) << "voice " << voice << " is never heard";
}

INSTANTIATE_TEST_SUITE_P(SongTable, SongRenderTest, testing::Range(0, 12), [](const testing::TestParamInfo<int>& info) {
  const std::string file = songTable[info.param].file;
  return file.substr(6, file.size() - 10);
});

}  // namespace
