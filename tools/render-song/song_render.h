#pragma once
// Plays a song through the real replay into OpenAL Soft's loopback device:
// one PlayTick per 1/51 s of rendered audio, each tick at frame
// floor(i * sampleRate / 51), so no drift builds up over a long song.
//
//   std::vector<int16_t> mix;
//   if (RenderSong(MakeString("songs/neonrise.dat"), 44100, 44100 * 60, mix) == RenderResult::kRendered) ...
//
// Channel calls go to whatever recording is active (sound_recording.h), so a
// caller can watch the replay while it renders. The loopback device stays
// open afterwards. On a failure mix is left untouched.

#include <cstdint>
#include <vector>

#include "platform/runtime/string.h"

constexpr int kTicksPerSecond = 51;

// path as LoadSong takes it: relative paths are in the data folder.
// mix receives frameCount interleaved left/right frames.
enum class RenderResult { kRendered, kNoLoopbackDevice, kNoSong };

RenderResult RenderSong(const String& path, int sampleRate, int frameCount, std::vector<int16_t>& mix);
