#pragma once
// Sounds and the 32 numbered sound channels (0 to 31).
//
//   c_Sound* saw = LoadSoundFile(MakeString("wav/saw_64.wav"));
//   SetChannelGain(1, 0.5f);      // 1.0 = the sample's own level, unclamped
//   SetChannelPitch(1, 2.0f);     // rate factor: 2.0 = one octave up
//   PlayOnChannel(saw, 1, 1);     // flags 1: loop
//   HaltChannel(1);
//
// A channel is marked playing or stopped (stopped at the start) and keeps the
// sound its last play attached; its gain and rate stay as last set across halts
// and plays. A playing channel keeps its sound alive for the collector.
// The channels keep their marks whatever the device; the current sound device
// (OpenAL, or none: no audio hardware, tools, tests) makes them audible, and a
// recording (sound_recording.h) sees every call as it was made.
// Nothing here reports a failure: a bad call does nothing.

#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

class SoundBuffer;

class c_Sound : public Object {
 public:
  c_Sound(int sampleRate, int frames, int channels);
  ~c_Sound() override;

  int SampleRate() const { return sampleRate_; }
  int Frames() const { return frames_; }
  int Channels() const { return channels_; }

 private:
  int sampleRate_;
  int frames_;
  int channels_;

 public:
  // The device's copy of the sample; null when no device holds one.
  SoundBuffer* buffer = nullptr;
};

// "x.wav" (case ignored): RIFF/WAVE, PCM, 8 or 16 bit, mono or stereo.
// "x.ogg": Ogg Vorbis. Relative paths are looked up in the data folder.
// Null for a missing file, another extension or a file that does not decode.
// Every call loads anew.
c_Sound* LoadSoundFile(const String& path);

void PlayOnChannel(c_Sound* sound, int channel, int flags);
void HaltChannel(int channel);
void SetChannelGain(int channel, float gain);
void SetChannelPitch(int channel, float rate);
void PauseAllChannels();
void ResumeAllChannels();
