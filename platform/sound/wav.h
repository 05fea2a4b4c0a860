#pragma once
// WAV decoding: a pure function from the bytes of a file.
//
//   std::optional<PcmSound> pcm = DecodeWav(bytes.data(), bytes.size());
//
// Accepts RIFF/WAVE with PCM samples (format tag 1), 8 or 16 bits, mono or
// stereo. Chunks before "data" are skipped; the "fmt " chunk must come before
// it. A data chunk that claims more bytes than the file holds is read up to the
// last whole frame that is there. 8-bit samples (unsigned) are widened to
// signed 16-bit. Anything else gives an empty optional; no byte outside
// [bytes, bytes + size) is ever read, whatever the header claims.

#include <cstddef>
#include <optional>

#include "platform/sound/pcm_sound.h"

std::optional<PcmSound> DecodeWav(const unsigned char* bytes, size_t size);
