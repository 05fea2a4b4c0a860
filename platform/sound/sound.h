#pragma once
// Sounds: samples loaded from WAV files, played on the sound channels
// (sound_channels.h).
//
//   c_Sound* saw = LoadSoundFile(MakeString("wav/saw_64.wav"));
//   PlayOnChannel(saw, 1, 1);

#include <cstdint>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

// A loaded sample: its rate, shape and 16-bit frames (interleaved when stereo).
// The sound keeps its frames whatever the device, so a device opened later
// (or the next one after a switch) makes its own copy on first play.
class c_Sound : public Object {
 public:
  c_Sound(int sampleRate, int channels, std::vector<int16_t> samples);
  ~c_Sound() override;

  int SampleRate() const { return sampleRate_; }
  int Frames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
  int Channels() const { return channels_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

// "x.wav" (case ignored): RIFF/WAVE, PCM, 8 or 16 bit, mono or stereo.
// Relative paths are looked up in the data folder. Null for a missing file,
// another extension or a file that does not decode. Ogg Vorbis is not read:
// the only decoder at hand (stb_vorbis) crashes on crafted files, and nothing
// here plays anything but WAV.
// Every call loads anew.
c_Sound* LoadSoundFile(const String& path);
