#pragma once
// A 16-bit PCM stereo WAV file (RIFF, 44-byte header) from interleaved
// left/right samples. False when the file cannot be written.

#include <cstdint>
#include <string>
#include <vector>

bool WriteStereoWav(const std::string& path, int sampleRate, const std::vector<int16_t>& frames);
