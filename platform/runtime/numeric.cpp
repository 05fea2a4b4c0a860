#include "platform/runtime/numeric.h"

#include <cmath>

namespace {
constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);
}

double RaiseToPower(double base, double exponent) { return std::pow(base, exponent); }

float SineDegrees(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return static_cast<float>(std::sin(static_cast<double>(radians)));
}

float CosineDegrees(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return static_cast<float>(std::cos(static_cast<double>(radians)));
}
