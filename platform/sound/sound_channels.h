#pragma once
// The 32 numbered sound channels (0 to 31).
//
//   c_Sound* saw = LoadSoundFile(MakeString("wav/saw_64.wav"));   // sound.h
//   SetChannelGain(1, 0.5f);      // 1.0 = the sample's own level, unclamped
//   SetChannelPitch(1, 2.0f);     // rate factor: 2.0 = one octave up
//   PlayOnChannel(saw, 1, 1);     // flags 1: loop
//   HaltChannel(1);
//
// A channel is marked playing or stopped (stopped at the start) and keeps the
// sound its last play attached; its gain and rate stay as last set across halts
// and plays. A playing channel keeps its sound alive for the collector.
// The channels keep their marks whatever the device; the current sound output
// (OpenAL, or none: no audio hardware, tools, tests) makes them audible, and a
// recording (sound_recording.h) sees every call as it was made.
// Nothing here reports a failure: a bad call does nothing.

#include "platform/sound/sound.h"

void PlayOnChannel(c_Sound* sound, int channel, int flags);
void HaltChannel(int channel);
void SetChannelGain(int channel, float gain);
void SetChannelPitch(int channel, float rate);
void PauseAllChannels();
void ResumeAllChannels();
