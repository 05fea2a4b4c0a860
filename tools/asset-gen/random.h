#pragma once
// A small seeded generator (SplitMix64), so that every run of the asset
// generator draws the same stars and the same noise on every machine.

#include <cstdint>

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t NextBits() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }

  // Uniform in [low, high), from the top 24 bits so the float is exact.
  float Uniform(float low, float high) {
    const float unit = static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
    return low + (high - low) * unit;
  }

  // Uniform in [0, count).
  int Below(int count) { return static_cast<int>(NextBits() % static_cast<std::uint32_t>(count)); }

 private:
  std::uint64_t state_;
};
