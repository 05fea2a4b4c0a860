#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sound_fixture.h"

namespace {

constexpr int kRate = 8000;
constexpr int16_t kAmplitude = 8000;  // loud enough to measure, 1.875 times it stays below full scale
constexpr int kSettle = 256;          // frames for gain and rate changes to glide in

// Real mixing through OpenAL Soft's loopback device, one fresh device a test.
class MixingTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    ASSERT_TRUE(UseLoopbackSoundDevice(kRate));
    square_ = MakeMonoSound(kRate, SquareWave(64, kAmplitude));
  }
  void TearDown() override {
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    ChannelTest::TearDown();
  }

  // The left samples of the next frames of the mix.
  static std::vector<int> Render(int frames) {
    std::vector<int16_t> stereo(static_cast<size_t>(2 * frames));
    RenderLoopback(stereo.data(), frames);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(stereo[static_cast<size_t>(2 * i)]);
    return left;
  }

  // The largest magnitude once changes have settled.
  static int Level(int settle = kSettle, int frames = 512) {
    Render(settle);
    const std::vector<int> left = Render(frames);
    int peak = 0;
    for (int sample : left) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // Frames from one rising zero crossing to the next, averaged.
  static double Period() {
    Render(kSettle);
    const std::vector<int> left = Render(1024);
    std::vector<int> rising;
    for (size_t i = 1; i < left.size(); ++i) {
      if (left[i - 1] < 0 && left[i] >= 0) rising.push_back(static_cast<int>(i));
    }
    if (rising.size() < 2) return 0.0;
    return static_cast<double>(rising.back() - rising.front()) / static_cast<double>(rising.size() - 1);
  }

  Root<c_Sound> square_;
};

TEST_F(MixingTest, GainScalesTheLevelUnclamped) {
  PlayOnChannel(square_, 1, 1);
  const int unit = Level();
  ASSERT_GT(unit, kAmplitude / 4);
  SetChannelGain(1, 1.875f);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 1.875, 0.005);
  SetChannelGain(1, 0.5f);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 0.5, 0.005);
  SetChannelGain(1, 0.0f);
  EXPECT_EQ(Level(), 0);
}

TEST_F(MixingTest, PitchScalesTheFrequency) {
  PlayOnChannel(square_, 2, 1);
  EXPECT_DOUBLE_EQ(Period(), 64.0);
  SetChannelPitch(2, 2.0f);
  EXPECT_DOUBLE_EQ(Period(), 32.0);
  SetChannelPitch(2, 0.5f);
  EXPECT_DOUBLE_EQ(Period(), 128.0);
}

TEST_F(MixingTest, NegativeRateKeepsTheRateBefore) {
  PlayOnChannel(square_, 2, 1);
  SetChannelPitch(2, 2.0f);
  SetChannelPitch(2, -1.0f);
  EXPECT_DOUBLE_EQ(Period(), 32.0);
}

TEST_F(MixingTest, HaltThenPlayStartsFromTheBeginning) {
  std::vector<int16_t> ramp(2000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i * 8);
  Root<c_Sound> sound = MakeMonoSound(kRate, ramp);
  PlayOnChannel(sound, 3, 0);
  const std::vector<int> start = Render(100);
  Render(300);
  HaltChannel(3);
  EXPECT_EQ(Render(50), std::vector<int>(50, 0));
  PlayOnChannel(sound, 3, 0);
  EXPECT_EQ(Render(100), start);
}

TEST_F(MixingTest, PlayReplacesWhatTheChannelPlayedAndStartsItOver) {
  PlayOnChannel(MakeMonoSound(kRate, SquareWave(32, kAmplitude)), 3, 1);
  Render(100);
  PlayOnChannel(square_, 3, 1);
  EXPECT_DOUBLE_EQ(Period(), 64.0);
}

TEST_F(MixingTest, GainAndRateSetOnAHaltedChannelHoldForTheNextPlay) {
  PlayOnChannel(square_, 4, 1);
  const int unit = Level();
  HaltChannel(4);
  SetChannelGain(4, 0.25f);
  SetChannelPitch(4, 2.0f);
  EXPECT_EQ(Level(), 0);
  PlayOnChannel(square_, 4, 1);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 0.25, 0.005);
  EXPECT_DOUBLE_EQ(Period(), 32.0);
}

TEST_F(MixingTest, GainAndRateSetWithoutADeviceApplyOnTheNext) {
  PlayOnChannel(square_, 1, 1);
  const int unit = Level();
  CloseSoundDevice();
  SetChannelGain(5, 1.875f);
  SetChannelPitch(5, 2.0f);
  ASSERT_TRUE(UseLoopbackSoundDevice(kRate));
  PlayOnChannel(square_, 5, 1);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 1.875, 0.005);
  EXPECT_DOUBLE_EQ(Period(), 32.0);
}

TEST_F(MixingTest, SoundPlaysAtItsOwnRateOnEveryDevice) {
  Root<c_Sound> sound = MakeMonoSound(kRate, SquareWave(64, kAmplitude));
  for (int deviceRate : {kRate, 2 * kRate, kRate}) {
    ASSERT_TRUE(UseLoopbackSoundDevice(deviceRate));
    PlayOnChannel(sound, 6, 1);
    EXPECT_DOUBLE_EQ(Period(), 64.0 * deviceRate / kRate) << deviceRate;
  }
}

TEST_F(MixingTest, ChannelsMixTogether) {
  PlayOnChannel(square_, 1, 1);
  const int one = Level();
  PlayOnChannel(square_, 2, 1);
  EXPECT_NEAR(static_cast<double>(Level()) / one, 2.0, 0.005);
  HaltChannel(1);
  EXPECT_NEAR(static_cast<double>(Level()) / one, 1.0, 0.005);
}

TEST_F(MixingTest, PauseSilencesPlayingChannelsAndResumeGoesOn) {
  std::vector<int16_t> shortBlip(100, kAmplitude);
  PlayOnChannel(MakeMonoSound(kRate, shortBlip), 8, 0);  // ends on its own, stays marked playing
  Render(200);
  PlayOnChannel(square_, 1, 1);
  const int unit = Level();
  PlayOnChannel(square_, 2, 1);
  HaltChannel(2);
  PauseAllChannels();
  EXPECT_EQ(Level(), 0);
  ResumeAllChannels();
  // Only channel 1 sounds again: the halted one and the ended one stay quiet.
  EXPECT_NEAR(static_cast<double>(Level(0, 80)) / unit, 1.0, 0.005);
}

TEST_F(MixingTest, PlayingSoundOutlivesItsReferencesUntilHalted) {
  const int before = LiveObjectCount();
  PlayOnChannel(MakeMonoSound(kRate, SquareWave(64, kAmplitude)), 9, 1);
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before + 1);
  EXPECT_GT(Level(), 0);

  HaltChannel(9);
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before);
  // The stopped source let go of the freed buffer: OpenAL saw nothing wrong.
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  PlayOnChannel(square_, 9, 1);
  EXPECT_GT(Level(), 0);
}

// Every source the library can still make, held until the test ends.
class SourceHoard {
 public:
  SourceHoard() {
    for (;;) {
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;
      sources_.push_back(source);
    }
  }
  ~SourceHoard() { alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data()); }
  size_t Size() const { return sources_.size(); }

 private:
  std::vector<ALuint> sources_;
};

TEST_F(MixingTest, HaltingStoppedChannelsMakesNoSource) {
  const size_t free = SourceHoard().Size();
  for (int channel = 0; channel < kAllChannels; ++channel) HaltChannel(channel);
  EXPECT_EQ(SourceHoard().Size(), free);
  SetChannelGain(0, 1.0f);
  EXPECT_EQ(SourceHoard().Size(), free - 1);
}

TEST_F(MixingTest, OutOfSourcesAChannelTakesAStoppedChannelsSource) {
  PlayOnChannel(square_, 1, 1);
  const int unit = Level();
  HaltChannel(1);
  SetChannelGain(10, 1.0f);  // gives channel 10 a source while there are some
  SourceHoard hoard;

  PlayOnChannel(square_, 2, 1);  // takes the source of channel 1
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 1.0, 0.005);
  PlayOnChannel(square_, 3, 1);  // takes the source of channel 10
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 2.0, 0.005);

  // No stopped channel has a source left: these calls have no effect.
  PlayOnChannel(square_, 4, 1);
  SetChannelGain(1, 9.0f);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 2.0, 0.005);

  HaltChannel(2);
  SetChannelGain(4, 0.5f);  // now channel 4 takes the source channel 2 let go
  PlayOnChannel(square_, 4, 1);
  EXPECT_NEAR(static_cast<double>(Level()) / unit, 1.5, 0.005);
}

}  // namespace
