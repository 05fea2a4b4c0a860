#pragma once
// The replay's eight waveform samples. The single-cycle ones hold one period
// in 64 samples at 64 x 261.63 Hz, so that a playback rate of 1.0 sounds
// middle C. Peaks stay near 0.12 of full scale: eight channels at the
// replay's highest gains must still mix without clipping.

#include <cstdint>
#include <string>
#include <vector>

constexpr int kMiddleCSampleRate = 16744;
constexpr int kCycleLength = 64;
constexpr int kWaveformPeak = 4000;

struct Waveform {
  std::string name;  // file name inside wav/
  int sampleRate;
  std::vector<std::int16_t> samples;
};

std::vector<Waveform> MakeWaveforms();
