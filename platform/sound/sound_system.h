#pragma once
// The program's sound as one object: the state of the 32 channels behind the
// channel operations (sound_channels.h) and the output that makes them
// audible. The channel operations are thin calls into it; the backends hand it
// their output, and the outputs and the sound's own lifetime read it.

#include <array>
#include <memory>

#include "platform/sound/sound_output.h"

class c_Sound;

constexpr int kSoundChannelCount = 32;

struct SoundChannel {
  bool playing = false;      // marked playing by a play, stopped by a halt
  c_Sound* sound = nullptr;  // attached by the last play
  float gain = 1.0f;         // as last set, unclamped
  float pitch = 1.0f;        // as last set
};

class SoundSystem {
 public:
  // channel must be 0 to kSoundChannelCount - 1.
  const SoundChannel& Channel(int channel) const { return channels_[static_cast<size_t>(channel)]; }

  // The output that later channel calls go to, closing the previous one;
  // null makes them silent.
  void UseOutput(std::unique_ptr<SoundOutput> output);
  SoundOutput* Output() const { return output_.get(); }

  // The channel operations after their arguments were logged; a channel
  // outside 0 to 31 is ignored.
  void Play(c_Sound* sound, int channel, int flags);
  void Halt(int channel);
  void SetGain(int channel, float gain);
  void SetPitch(int channel, float rate);
  void PauseAll();
  void ResumeAll();

  // Called as a sound is destroyed: no channel may keep it attached.
  void ForgetSound(const c_Sound& sound);
  void MarkPlayingSounds() const;

 private:
  SoundChannel* Find(int channel);

  std::array<SoundChannel, kSoundChannelCount> channels_;
  std::unique_ptr<SoundOutput> output_;
};

// The one sound system of the process.
SoundSystem& ProgramSound();

// ProgramSound().Channel(channel), for the outputs and tests.
const SoundChannel& ChannelState(int channel);
