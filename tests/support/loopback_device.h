#pragma once
// OpenAL Soft's loopback device for as long as the object lives: the channels
// mix into memory as they would to a sound card.

#include "platform/backends/sound_device.h"

class LoopbackDevice {
 public:
  explicit LoopbackDevice(int sampleRate) : open_(UseLoopbackSoundDevice(sampleRate)) {}
  ~LoopbackDevice() { CloseSoundDevice(); }
  LoopbackDevice(const LoopbackDevice&) = delete;
  LoopbackDevice& operator=(const LoopbackDevice&) = delete;
  // False when the library has no loopback device.
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};
