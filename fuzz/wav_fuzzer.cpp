// WAV decoding: whatever the header claims, whole frames of 1 or 2 channels.
#include <cstdlib>

#include "platform/sound/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::optional<PcmSound> pcm = DecodeWav(data, size);
  if (!pcm) return 0;
  if (pcm->channels != 1 && pcm->channels != 2) std::abort();
  if (pcm->samples.size() % static_cast<size_t>(pcm->channels) != 0) std::abort();
  // Never more samples than the bytes after the shortest header (RIFF, "fmt ",
  // "data": 44 bytes) hold at 8 bits, one byte each.
  if (size < 44 || pcm->samples.size() > size - 44) std::abort();
  return 0;
}
