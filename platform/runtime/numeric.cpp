#include "platform/runtime/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The C libraries' pow, sin and cos differ from one another in the last bit
// (glibc's x86-64 and i386 code, msvcrt), and a rate or a wave narrowed to float
// then differs now and then. So they are computed here, the same way on every
// build: in double-double arithmetic (about 100 good bits) and rounded once to
// double. That is the correctly rounded result unless the exact value lies
// within about 2^-100 of a halfway point between two doubles. Only IEEE double
// additions and multiplications are used (SSE2, no contraction), and integers
// for the sine's argument reduction, so no library routine takes part.

namespace {

constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// hi + lo with |lo| at most half a unit in the last place of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

DoubleDouble TwoSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// Needs |a| >= |b| (or a = 0).
DoubleDouble QuickTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// Dekker's exact product; without fused multiply-add the factors are split
// into 26-bit halves.
DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double product = a * b;
  const double aScaled = kSplitter * a;
  const double aHigh = aScaled - (aScaled - a);
  const double aLow = a - aHigh;
  const double bScaled = kSplitter * b;
  const double bHigh = bScaled - (bScaled - b);
  const double bLow = b - bHigh;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

DoubleDouble Negate(DoubleDouble a) { return {-a.hi, -a.lo}; }

DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  DoubleDouble high = TwoSum(a.hi, b.hi);
  const DoubleDouble low = TwoSum(a.lo, b.lo);
  high.lo += low.hi;
  high = QuickTwoSum(high.hi, high.lo);
  high.lo += low.lo;
  return QuickTwoSum(high.hi, high.lo);
}

DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  DoubleDouble product = TwoProduct(a.hi, b.hi);
  product.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(product.hi, product.lo);
}

DoubleDouble Multiply(DoubleDouble a, double b) {
  DoubleDouble product = TwoProduct(a.hi, b);
  product.lo += a.lo * b;
  return QuickTwoSum(product.hi, product.lo);
}

DoubleDouble Divide(DoubleDouble a, double b) {
  const double first = a.hi / b;
  DoubleDouble rest = Add(a, Negate(TwoProduct(first, b)));
  const double second = rest.hi / b;
  rest = Add(rest, Negate(TwoProduct(second, b)));
  const double third = rest.hi / b;
  return Add(QuickTwoSum(first, second), {third, 0.0});
}

DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
  const double first = a.hi / b.hi;
  DoubleDouble rest = Add(a, Negate(Multiply(b, first)));
  const double second = rest.hi / b.hi;
  rest = Add(rest, Negate(Multiply(b, second)));
  const double third = rest.hi / b.hi;
  return Add(QuickTwoSum(first, second), {third, 0.0});
}

constexpr DoubleDouble kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr DoubleDouble kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// Series lengths for an error below 2^-108 of the sum: atanh over
// |s| <= 0.1716, exp over |r| <= 0.347, sine and cosine over |r| <= pi/4.
constexpr int kAtanhTerms = 23;
constexpr int kExpTerms = 26;
constexpr int kSineCosineTerms = 16;

struct SeriesCoefficients {
  DoubleDouble inverseFactorial[2 * kSineCosineTerms];  // 1/n!
  DoubleDouble inverseOdd[kAtanhTerms];                 // 1/(2n+1)
};

SeriesCoefficients MakeSeriesCoefficients() {
  SeriesCoefficients coefficients{};
  coefficients.inverseFactorial[0] = {1.0, 0.0};
  for (int n = 1; n < 2 * kSineCosineTerms; ++n)
    coefficients.inverseFactorial[n] = Divide(coefficients.inverseFactorial[n - 1], static_cast<double>(n));
  for (int n = 0; n < kAtanhTerms; ++n) coefficients.inverseOdd[n] = Divide({1.0, 0.0}, static_cast<double>(2 * n + 1));
  return coefficients;
}

const SeriesCoefficients& Coefficients() {
  static const SeriesCoefficients coefficients = MakeSeriesCoefficients();
  return coefficients;
}

uint64_t BitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleFromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// 2^k for k in -1022 .. 1023.
double PowerOfTwo(int k) { return DoubleFromBits(static_cast<uint64_t>(k + 1023) << 52); }

// value x 2^k with one rounding at most (below the normal range the result is
// rounded from the 53-bit value, so it may be one unit off there).
double ScaleByPowerOfTwo(double value, int k) {
  while (k > 1023) {
    value *= PowerOfTwo(1023);
    k -= 1023;
  }
  while (k < -1022) {
    value *= PowerOfTwo(-1022);
    k += 1022;
  }
  return value * PowerOfTwo(k);
}

// ln x for finite x > 0, from x = m 2^k with m in [sqrt(1/2), sqrt(2)) and
// ln m = 2 atanh(s), s = (m - 1) / (m + 1).
DoubleDouble Logarithm(double x) {
  int k = 0;
  if (BitsOf(x) >> 52 == 0) {  // subnormal
    x *= PowerOfTwo(54);
    k = -54;
  }
  const uint64_t bits = BitsOf(x);
  k += static_cast<int>(bits >> 52) - 1023;
  double m = DoubleFromBits((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  if (m > 1.4142135623730951) {
    m *= 0.5;
    k += 1;
  }
  const SeriesCoefficients& c = Coefficients();
  const DoubleDouble s = Divide({m - 1.0, 0.0}, TwoSum(m, 1.0));
  const DoubleDouble sSquared = Multiply(s, s);
  DoubleDouble sum = c.inverseOdd[kAtanhTerms - 1];
  for (int n = kAtanhTerms - 2; n >= 0; --n) sum = Add(Multiply(sum, sSquared), c.inverseOdd[n]);
  return Add(Multiply(kLn2, static_cast<double>(k)), Multiply(Multiply(sum, s), 2.0));
}

// e^t for |t| below about 750, rounded to double: e^t = 2^k e^r with |r| <= ln2 / 2.
double Exponential(DoubleDouble t) {
  const double quotient = t.hi / kLn2.hi;
  const int k = static_cast<int>(quotient < 0 ? quotient - 0.5 : quotient + 0.5);
  const DoubleDouble r = Add(t, Negate(Multiply(kLn2, static_cast<double>(k))));
  const SeriesCoefficients& c = Coefficients();
  DoubleDouble sum = c.inverseFactorial[kExpTerms - 1];
  for (int n = kExpTerms - 2; n >= 0; --n) sum = Add(Multiply(sum, r), c.inverseFactorial[n]);
  return ScaleByPowerOfTwo(sum.hi, k);
}

bool IsIntegral(double value) {
  if (value >= 0x1p52 || value <= -0x1p52) return true;
  return static_cast<double>(static_cast<int64_t>(value)) == value;
}

bool IsOddIntegral(double value) {
  if (value >= 0x1p53 || value <= -0x1p53) return false;
  return IsIntegral(value) && (static_cast<int64_t>(value) & 1) != 0;
}

bool IsNan(double value) { return value != value; }
bool IsInfinite(double value) { return value == kInfinity || value == -kInfinity; }

// x^y for finite x > 0 and finite y not 0.
double PositivePower(double x, double y) {
  const DoubleDouble logarithm = Logarithm(x);
  const double estimate = y * logarithm.hi;
  // e^710 overflows and e^-746 is below half the least subnormal, whatever the
  // last bits of the product.
  if (estimate > 710.0) return kInfinity;
  if (estimate < -746.0) return 0.0;
  return Exponential(Multiply(logarithm, y));
}

// The 352 bits of 2/pi after the binary point.
constexpr uint32_t kTwoOverPi[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
                                   0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA};

// 32 bits of 2/pi from bit j on (bit 1 is worth 1/2).
uint32_t TwoOverPiWord(int j) {
  const int index = (j - 1) / 32;
  const int shift = (j - 1) % 32;
  if (shift == 0) return kTwoOverPi[index];
  return (kTwoOverPi[index] << shift) | (kTwoOverPi[index + 1] >> (32 - shift));
}

struct QuarterTurns {
  int quadrant;    // 0 to 3
  DoubleDouble r;  // x = (4n + quadrant) pi/2 + r, |r| <= pi/4
};

// Reduction of a float x >= 0 (every float, up to 2^128) with exact integer
// arithmetic on the bits of 2/pi: x = M 2^E with a 24-bit M, and x 2/pi
// modulo 4 is M times a 192-bit window of 2/pi, the bits worth 4 or more
// being left out. That keeps at least 160 bits after the point, enough for
// the floats closest to a multiple of pi/2.
QuarterTurns ReduceQuarterTurns(float x) {
  if (x < 0.78f) return {0, {x, 0.0}};
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const uint32_t mantissa = (bits & 0x7FFFFF) | 0x800000;
  const int exponent = static_cast<int>(bits >> 23) - 150;
  const int firstBit = exponent - 1 > 1 ? exponent - 1 : 1;

  // product: 224 bits, limb 0 the least significant.
  uint32_t product[7];
  uint64_t carry = 0;
  for (int i = 0; i < 6; ++i) {
    const uint64_t part = static_cast<uint64_t>(TwoOverPiWord(firstBit + 32 * (5 - i))) * mantissa + carry;
    product[i] = static_cast<uint32_t>(part);
    carry = part >> 32;
  }
  product[6] = static_cast<uint32_t>(carry);

  auto bitAt = [&product](int position) { return (product[position / 32] >> (position % 32)) & 1u; };
  const int point = firstBit + 191 - exponent;
  int quadrant = static_cast<int>(bitAt(point) | (bitAt(point + 1) << 1));
  const bool roundUp = bitAt(point - 1) != 0;
  if (roundUp) {
    // The fraction f becomes f - 1: negate the product, whose low bits are then 1 - f.
    uint64_t borrow = 1;
    for (uint32_t& limb : product) {
      const uint64_t negated = static_cast<uint64_t>(static_cast<uint32_t>(~limb)) + borrow;
      limb = static_cast<uint32_t>(negated);
      borrow = negated >> 32;
    }
    quadrant = (quadrant + 1) & 3;
  }

  auto wordBelow = [&product](int top) {  // the 32 bits just below bit `top`
    const int low = top - 32;
    const int index = low / 32;
    const int shift = low % 32;
    if (shift == 0) return product[index];
    return (product[index] >> shift) | (product[index + 1] << (32 - shift));
  };
  DoubleDouble fraction = {0.0, 0.0};
  for (int i = 4; i >= 0; --i)
    fraction = Add(fraction, {static_cast<double>(wordBelow(point - 32 * i)) * PowerOfTwo(-32 * (i + 1)), 0.0});
  DoubleDouble r = Multiply(fraction, kHalfPi);
  if (roundUp) r = Negate(r);
  return {quadrant, r};
}

// The alternating Taylor series in r^2 whose powers are 2n + power: sine's
// (power 1, still to be multiplied by r) or cosine's (power 0).
DoubleDouble AlternatingSeries(DoubleDouble rSquared, int power) {
  const SeriesCoefficients& c = Coefficients();
  DoubleDouble sum = c.inverseFactorial[2 * (kSineCosineTerms - 1) + power];
  if ((kSineCosineTerms - 1) % 2) sum = Negate(sum);
  for (int n = kSineCosineTerms - 2; n >= 0; --n) {
    const DoubleDouble term = c.inverseFactorial[2 * n + power];
    sum = Add(Multiply(sum, rSquared), n % 2 ? Negate(term) : term);
  }
  return sum;
}

DoubleDouble SineSeries(DoubleDouble r) { return Multiply(AlternatingSeries(Multiply(r, r), 1), r); }

DoubleDouble CosineSeries(DoubleDouble r) { return AlternatingSeries(Multiply(r, r), 0); }

// sin or cos of a float, rounded to double.
double SineOrCosine(float x, bool cosine) {
  if (x != x || x == std::numeric_limits<float>::infinity() || x == -std::numeric_limits<float>::infinity())
    return static_cast<double>(x) - static_cast<double>(x);
  const bool negative = std::signbit(x);
  const QuarterTurns turns = ReduceQuarterTurns(negative ? -x : x);
  // sin(x + q pi/2) and cos(x + q pi/2) go round sin, cos, -sin, -cos.
  const int phase = (turns.quadrant + (cosine ? 1 : 0)) & 3;
  const DoubleDouble value = phase % 2 ? CosineSeries(turns.r) : SineSeries(turns.r);
  double result = phase >= 2 ? -value.hi : value.hi;
  if (negative && !cosine) result = -result;
  return result;
}

}  // namespace

double RaiseToPower(double base, double exponent) {
  // The special values as C99's Annex F gives them.
  if (exponent == 0.0 || base == 1.0) return 1.0;
  if (IsNan(base) || IsNan(exponent)) return base + exponent;
  const bool odd = IsOddIntegral(exponent);
  if (IsInfinite(exponent)) {
    const double magnitude = base < 0 ? -base : base;
    if (magnitude == 1.0) return 1.0;
    return (magnitude < 1.0) == (exponent < 0) ? kInfinity : 0.0;
  }
  if (base == 0.0) {
    if (exponent < 0) return odd && std::signbit(base) ? -kInfinity : kInfinity;
    return odd ? base : 0.0;
  }
  if (IsInfinite(base)) {
    const double magnitude = exponent < 0 ? 0.0 : kInfinity;
    return odd && base < 0 ? -magnitude : magnitude;
  }
  if (base < 0) {
    if (!IsIntegral(exponent)) return std::numeric_limits<double>::quiet_NaN();
    const double magnitude = PositivePower(-base, exponent);
    return odd ? -magnitude : magnitude;
  }
  return PositivePower(base, exponent);
}

float SineDegrees(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return static_cast<float>(SineOrCosine(radians, false));
}

float CosineDegrees(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return static_cast<float>(SineOrCosine(radians, true));
}
