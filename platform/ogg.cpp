/*
 * Decodes a whole Ogg Vorbis stream in memory into interleaved 16-bit samples, keeping only mono
 * and stereo results.
 */
#include "platform/ogg.h"

#include <climits>
#include <cstdlib>
#include <memory>

// The library's implementation lives in libstb; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

std::optional<PcmSound> DecodeOgg(const unsigned char* bytes, size_t size) {
  if (size > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int channels = 0;
  int sampleRate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes, static_cast<int>(size), &channels, &sampleRate, &decoded);
  // The decoder's buffer is owned before the checks, so it is freed on every return.
  const std::unique_ptr<short, void (*)(void*)> owned(decoded, &std::free);
  if (frames < 0 || (channels != 1 && channels != 2) || sampleRate <= 0) return std::nullopt;
  PcmSound pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels;
  // frames counts samples per channel, so the total is frames times channels.
  pcm.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  return pcm;
}
