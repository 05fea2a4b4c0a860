#pragma once
// The audio device of the program, and the one of tools and tests.
//
//   UseLoopbackSoundDevice(22050);       // a test or the render tool
//   PlayOnChannel(sound, 1, 1);
//   RenderLoopback(frames, 1024);         // 1024 frames of the mix into memory
//   CloseSoundDevice();
//
// One device at a time; opening one closes the current one. The channels keep
// their marks, attached sounds, gains and rates across a switch, but the new
// device sounds nothing until the next play. Without a device every channel
// call is silent.

#include <cstdint>

// Opens the default OpenAL device; without one the program runs silent and
// the failure is one line on standard output.
void UseOpenAlSoundDevice();
void CloseSoundDevice();

// OpenAL Soft's loopback device (ALC_SOFT_loopback): mixes 16-bit stereo at
// sampleRate (8000 or more) into memory instead of to a sound card. False when
// the library cannot do that; then no device is open.
bool UseLoopbackSoundDevice(int sampleRate);
// The next frameCount frames of the mix, interleaved left, right; silence when
// the current device is not the loopback one.
void RenderLoopback(int16_t* stereoFrames, int frameCount);
