#pragma once
// The tools' WAV files: RIFF/WAVE of 16-bit PCM, the 44-byte header, then the
// samples little-endian with the channels interleaved (left, then right).

#include <cstdint>
#include <string>
#include <vector>

std::string EncodeWav(int sampleRate, int channels, const std::vector<std::int16_t>& samples);
