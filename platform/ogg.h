#pragma once
// Ogg Vorbis decoding: a pure function from the bytes of a file.
//
//   std::optional<PcmSound> pcm = DecodeOgg(bytes.data(), bytes.size());
//
// The whole stream is decoded at once. Mono and stereo streams are taken;
// a stream with more channels, or bytes that are not Ogg Vorbis, give an
// empty optional.

#include <cstddef>
#include <optional>

#include "platform/pcm_sound.h"

std::optional<PcmSound> DecodeOgg(const unsigned char* bytes, size_t size);
