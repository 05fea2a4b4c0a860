#pragma once
// What makes the channels audible: the seam between the channel operations
// (sound_channels.h), which keep each channel's mark, attached sound, gain and
// rate, and an audio library.
//
// The channel operations have already tested their arguments and updated the
// channel's state when they call an output, so an output reads the state
// (ChannelState) for whatever it needs beyond the call, such as the gain and
// rate of a source it makes, or which channels are stopped. Without an output
// the channels are silent.

class c_Sound;

class SoundOutput {
 public:
  SoundOutput() = default;
  virtual ~SoundOutput() = default;
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // From the start of the sound's sample, in place of what the channel played.
  virtual void Play(int channel, const c_Sound& sound, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void ApplyGain(int channel) = 0;
  virtual void ApplyPitch(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  // The sound is being destroyed: no channel plays it, and its copy must go.
  virtual void ForgetSound(const c_Sound& sound) = 0;
};
