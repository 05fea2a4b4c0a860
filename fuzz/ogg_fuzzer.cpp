// Ogg Vorbis decoding: nothing but 1 or 2 channels of whole frames comes out.
#include <cstdlib>

#include "platform/ogg.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::optional<PcmSound> pcm = DecodeOgg(data, size);
  if (!pcm) return 0;
  if (pcm->channels != 1 && pcm->channels != 2) std::abort();
  if (pcm->sampleRate <= 0) std::abort();
  if (pcm->samples.size() % static_cast<size_t>(pcm->channels) != 0) std::abort();
  return 0;
}
