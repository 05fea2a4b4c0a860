#pragma once
// The state of the 32 sound channels behind the channel operations of audio.h,
// for the sound outputs and the sound's own lifetime.

#include "platform/sound/audio.h"

class SoundOutput;

constexpr int kSoundChannelCount = 32;

struct SoundChannel {
  bool playing = false;      // marked playing by a play, stopped by a halt
  c_Sound* sound = nullptr;  // attached by the last play
  float gain = 1.0f;         // as last set, unclamped
  float pitch = 1.0f;        // as last set
};

// channel must be 0 to kSoundChannelCount - 1.
const SoundChannel& ChannelState(int channel);

// The output that later channel calls go to; null makes them silent. The caller
// keeps ownership and clears it before destroying the output.
void SetSoundOutput(SoundOutput* output);

// Called as a sound is destroyed: no channel may keep it attached.
void ForgetSound(const c_Sound& sound);
