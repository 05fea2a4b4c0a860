#pragma once

#include <cstdint>
#include <vector>

// A RIFF/WAVE file of 16-bit mono PCM: the 44-byte header, then the samples
// little-endian.
std::vector<unsigned char> EncodeWav(int sampleRate, const std::vector<std::int16_t>& samples);
