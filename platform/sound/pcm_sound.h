#pragma once
// Decoded sample data, as the sound decoder (wav.h) hands it over.
//
// A frame is one sample per channel: for mono 1 frame is 1 sample, for stereo
// 2 (left, then right). Samples are signed 16-bit whatever the file held.

#include <cstdint>
#include <vector>

struct PcmSound {
  int sampleRate = 0;            // frames per second
  int channels = 0;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved frames
};
