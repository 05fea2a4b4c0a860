#include "tools/asset-gen/waveforms.h"

#include <algorithm>
#include <cmath>

#include "tools/asset-gen/random.h"

namespace {

constexpr int kNoiseLength = 16384;
// 320 samples hold exactly 5 cycles of middle C, so partials at whole numbers
// of cycles per loop keep the effect loopable; odd primes make it clang.
constexpr int kEffectLength = 320;

// sin(2 pi turns) from a fixed polynomial, so the samples do not depend on
// the C library's last bits.
double SineOfTurns(double turns) {
  const double kPi = 3.14159265358979323846;
  double t = turns - std::floor(turns);  // 0 <= t < 1
  if (t > 0.5) t -= 1.0;                 // -0.5 <= t <= 0.5
  double x = 2.0 * kPi * t;              // -pi .. pi
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 9; ++n) {
    term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

// Removes any offset (a constant level would click whenever the replay
// changes the gain) and scales the largest excursion to the peak.
std::vector<std::int16_t> Normalize(std::vector<double> shape) {
  double mean = 0.0;
  for (const double v : shape) mean += v;
  mean /= static_cast<double>(shape.size());
  double largest = 0.0;
  for (double& v : shape) {
    v -= mean;
    largest = std::max(largest, std::fabs(v));
  }
  std::vector<std::int16_t> samples(shape.size(), 0);
  if (largest == 0.0) return samples;
  for (size_t i = 0; i < shape.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(std::lround(shape[i] * kWaveformPeak / largest));
  }
  return samples;
}

template <class Shape>
std::vector<std::int16_t> Cycle(Shape shape) {
  std::vector<double> values(kCycleLength);
  for (int i = 0; i < kCycleLength; ++i) values[i] = shape(i);
  return Normalize(values);
}

double RisingRamp(int i) { return (2.0 * i - (kCycleLength - 1)) / (kCycleLength - 1); }

// Rises for 56 samples, then falls back along a smooth curve instead of a
// jump: fewer high harmonics than the plain ramp.
double SoftenedRamp(int i) {
  const int kRise = 56;
  if (i <= kRise) return -1.0 + 2.0 * i / kRise;
  const double u = static_cast<double>(i - kRise) / (kCycleLength - kRise);
  return 1.0 - 2.0 * (u * u * (3.0 - 2.0 * u));
}

// A ramp with a quarter-cycle pulse on top: the step in the middle of the
// cycle gives a nasal, pulse-like colour.
double KinkedRamp(int i) {
  const double pulse = i < kCycleLength / 4 ? 0.75 : -0.25;
  return RisingRamp(i) + 0.8 * pulse;
}

double FallingSaw(int i) { return -RisingRamp(i); }

double Triangle(int i) {
  const int quarter = kCycleLength / 4;
  if (i < quarter) return static_cast<double>(i) / quarter;
  if (i < 3 * quarter) return 1.0 - static_cast<double>(i - quarter) / quarter;
  return -1.0 + static_cast<double>(i - 3 * quarter) / quarter;
}

// White noise with its first difference taken around the loop: the
// difference tilts the spectrum toward the highs, and taking it around the
// loop keeps the loop point seamless.
std::vector<std::int16_t> BrightNoise() {
  Random random(0x6E6F697365u);
  std::vector<double> white(kNoiseLength);
  for (double& v : white) v = random.Uniform(-1.0f, 1.0f);
  std::vector<double> bright(kNoiseLength);
  for (int i = 0; i < kNoiseLength; ++i) bright[i] = white[i] - white[(i + kNoiseLength - 1) % kNoiseLength];
  return Normalize(bright);
}

std::vector<std::int16_t> MetallicEffect() {
  struct Partial {
    int cyclesPerLoop;
    double level;
  };
  const Partial kPartials[] = {{5, 1.0}, {7, 0.7}, {11, 0.55}, {13, 0.45}, {17, 0.35}, {23, 0.3}};
  std::vector<double> values(kEffectLength, 0.0);
  for (int i = 0; i < kEffectLength; ++i) {
    for (const Partial& partial : kPartials) {
      values[i] += partial.level * SineOfTurns(static_cast<double>(partial.cyclesPerLoop) * i / kEffectLength);
    }
  }
  return Normalize(values);
}

}  // namespace

std::vector<Waveform> MakeWaveforms() {
  return {
      {"ramp_64.wav", kMiddleCSampleRate, Cycle(RisingRamp)},
      {"ramp_b_64.wav", kMiddleCSampleRate, Cycle(SoftenedRamp)},
      {"ramp_c_64.wav", kMiddleCSampleRate, Cycle(KinkedRamp)},
      {"saw_64.wav", kMiddleCSampleRate, Cycle(FallingSaw)},
      {"fx2b.wav", kMiddleCSampleRate, MetallicEffect()},
      {"tri_64.wav", kMiddleCSampleRate, Cycle(Triangle)},
      {"hnoise.wav", kMiddleCSampleRate, BrightNoise()},
      {"zero_64.wav", kMiddleCSampleRate, std::vector<std::int16_t>(kCycleLength, 0)},
  };
}
