/*
 * Tests the channel layer through its recorded calls and the per-channel state that ChannelState
 * exposes, with no device except where one is opened. ChannelTest resets all 32 channels before
 * and after each test, so gain and pitch start at 1 and nothing plays. Tests cover argument checks
 * (null or empty sounds, channels outside 0 to 31), what halt and play keep, and how long a
 * channel keeps its sound alive, measured with LiveObjectCount after CollectUnreachable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/sound_channels.h"
#include "platform/sound/sound_system.h"
#include "sound_fixture.h"
#include "support/sound_calls.h"

namespace {

using Kind = SoundCall::Kind;

// The log keeps every call exactly as made, including null and empty sounds, channels -1, 32 and
// 40, and a negative pitch. Pause and resume add no entry, since the ten expected entries match
// the log. Once recording is switched off, the gain call on channel 2 is not logged.
TEST_F(ChannelTest, RecordingSeesEveryCallAsMadeBeforeItsArgumentsAreTested) {
  c_Sound* sound = MakeMonoSound(8000, SquareWave(64, 1000));
  c_Sound* silent = AllocateObject<c_Sound>(8000, 1, std::vector<int16_t>{});
  std::vector<SoundCall> log;
  RecordSoundCalls(&log);
  PlayOnChannel(nullptr, 3, 1);
  PlayOnChannel(silent, 3, 1);
  PlayOnChannel(sound, 40, 7);
  HaltChannel(5);
  HaltChannel(-1);
  SetChannelGain(-1, 0.5f);
  SetChannelPitch(32, -2.0f);
  PlayOnChannel(sound, 1, 0);
  SetChannelGain(1, 1.875f);
  HaltChannel(1);
  PauseAllChannels();
  ResumeAllChannels();
  RecordSoundCalls(nullptr);
  SetChannelGain(2, 0.25f);

  const std::vector<SoundCall> expected = {
      {Kind::kPlay, 3, nullptr, 1, 0.0f},    {Kind::kPlay, 3, silent, 1, 0.0f},   {Kind::kPlay, 40, sound, 7, 0.0f},
      {Kind::kHalt, 5, nullptr, 0, 0.0f},    {Kind::kHalt, -1, nullptr, 0, 0.0f}, {Kind::kGain, -1, nullptr, 0, 0.5f},
      {Kind::kPitch, 32, nullptr, 0, -2.0f}, {Kind::kPlay, 1, sound, 0, 0.0f},    {Kind::kGain, 1, nullptr, 0, 1.875f},
      {Kind::kHalt, 1, nullptr, 0, 0.0f},
  };
  // Naming the two known pointers makes the comparison text independent of addresses; any other
  // pointer goes through SoundOrNull.
  const SoundNamer name = [&](const c_Sound* s) {
    return s == sound ? "sound" : s == silent ? "silent" : SoundOrNull(s);
  };
  EXPECT_EQ(DescribeSoundCalls(log, name), DescribeSoundCalls(expected, name));
}

// Gain and pitch set before play survive both play and halt, and a halt keeps the sound pointer
// while only clearing playing.
TEST_F(ChannelTest, PlayMarksPlayingAndAttachesLeavingGainAndRate) {
  c_Sound* sound = MakeMonoSound(8000, SquareWave(64, 1000));
  SetChannelGain(4, 0.5f);
  SetChannelPitch(4, 2.0f);
  PlayOnChannel(sound, 4, 1);
  const SoundChannel& state = ChannelState(4);
  EXPECT_TRUE(state.playing);
  EXPECT_EQ(state.sound, sound);
  EXPECT_EQ(state.gain, 0.5f);
  EXPECT_EQ(state.pitch, 2.0f);

  HaltChannel(4);
  EXPECT_FALSE(state.playing);
  EXPECT_EQ(state.sound, sound);
  EXPECT_EQ(state.gain, 0.5f);
  EXPECT_EQ(state.pitch, 2.0f);
}

// A sound built with no samples is refused just as null is, so channel 2 keeps its first sound; on
// an idle channel, a refused play starts nothing.
TEST_F(ChannelTest, NullOrEmptySoundLeavesTheChannelAsItWas) {
  c_Sound* sound = MakeMonoSound(8000, SquareWave(64, 1000));
  PlayOnChannel(sound, 2, 1);
  PlayOnChannel(nullptr, 2, 1);
  PlayOnChannel(AllocateObject<c_Sound>(8000, 2, std::vector<int16_t>{}), 2, 1);
  EXPECT_TRUE(ChannelState(2).playing);
  EXPECT_EQ(ChannelState(2).sound, sound);

  PlayOnChannel(nullptr, 6, 1);
  EXPECT_FALSE(ChannelState(6).playing);
  EXPECT_EQ(ChannelState(6).sound, nullptr);
}

TEST_F(ChannelTest, ChannelsOutsideTheRangeTouchNoChannel) {
  c_Sound* sound = MakeMonoSound(8000, SquareWave(64, 1000));
  // -1, 32 and 1000 lie outside 0 to 31; afterwards every channel still has its reset state.
  for (int channel : {-1, 32, 1000}) {
    PlayOnChannel(sound, channel, 1);
    SetChannelGain(channel, 9.0f);
    SetChannelPitch(channel, 9.0f);
    HaltChannel(channel);
  }
  for (int channel = 0; channel < kAllChannels; ++channel) {
    EXPECT_FALSE(ChannelState(channel).playing);
    EXPECT_EQ(ChannelState(channel).gain, 1.0f);
    EXPECT_EQ(ChannelState(channel).pitch, 1.0f);
  }
}

// The channel's reference keeps an otherwise unrooted sound alive through collection. A second
// play frees the first sound, so the count stays at before + 1. After a halt and a collection, the
// sound is freed and the channel's pointer reads null.
TEST_F(ChannelTest, PlayingSoundLivesUntilHaltedAndCollected) {
  int before = LiveObjectCount();
  PlayOnChannel(MakeMonoSound(8000, SquareWave(64, 1000)), 7, 1);
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before + 1);

  // Another play on the channel replaces the sound it keeps alive.
  PlayOnChannel(MakeMonoSound(8000, SquareWave(32, 1000)), 7, 1);
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before + 1);

  HaltChannel(7);
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before);
  EXPECT_EQ(ChannelState(7).sound, nullptr);
}

TEST_F(ChannelTest, WithoutADeviceTheProgramGoesOnSilently) {
  c_Sound* sound = MakeMonoSound(8000, SquareWave(64, 1000));
  PlayOnChannel(sound, 1, 1);
  SetChannelGain(1, 1.0f);
  PauseAllChannels();
  ResumeAllChannels();
  // The frames start at 7, so all zeros show that RenderLoopback wrote 32 stereo frames (64
  // samples) of silence while there was no device.
  std::vector<int16_t> frames(64, 7);
  RenderLoopback(frames.data(), 32);
  EXPECT_EQ(frames, std::vector<int16_t>(64, 0));
  EXPECT_TRUE(ChannelState(1).playing);
}

}  // namespace
