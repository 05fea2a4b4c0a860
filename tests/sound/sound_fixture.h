#pragma once
// What the channel and mixing tests share: a clean start for the 32 channels
// (which live as long as the process) and sounds made in code.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backends/sound_device.h"
#include "platform/sound/sound_channels.h"
#include "platform/sound/sound_recording.h"

constexpr int kAllChannels = 32;

// Halted, gain and rate 1, no device, no recording, nothing left to collect.
inline void ResetChannels() {
  RecordSoundCalls(nullptr);
  CloseSoundDevice();
  for (int channel = 0; channel < kAllChannels; ++channel) {
    HaltChannel(channel);
    SetChannelGain(channel, 1.0f);
    SetChannelPitch(channel, 1.0f);
  }
  CollectUnreachable();
}

// One period of a mono square wave: `period` samples, the first half at
// +amplitude, the second at -amplitude.
inline std::vector<int16_t> SquareWave(int period, int16_t amplitude) {
  std::vector<int16_t> samples(static_cast<size_t>(period), amplitude);
  for (int i = period / 2; i < period; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(-amplitude);
  return samples;
}

inline c_Sound* MakeMonoSound(int sampleRate, std::vector<int16_t> samples) {
  return AllocateObject<c_Sound>(sampleRate, 1, std::move(samples));
}

class ChannelTest : public testing::Test {
 protected:
  void SetUp() override { ResetChannels(); }
  void TearDown() override { ResetChannels(); }
};
