// The own pow, sin and cos against the C library. Every rate and every wave that
// the program can form reaches the traces as a float, so on glibc x86-64 each one
// must equal glibc's double result narrowed to float. Every build (other C
// libraries, 32-bit x86) then checks its own results against digests of those
// values committed here, which glibc x86-64 gives too: all builds agree.

#include "platform/runtime/numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "platform/app/app.h"
#include "platform/runtime/string.h"

namespace {

#if defined(__GLIBC__) && defined(__x86_64__)
constexpr bool kGlibcX64 = true;
#else
constexpr bool kGlibcX64 = false;
#endif

constexpr double kNoteBase = static_cast<double>(1.0594631f);
constexpr float kRadiansPerDegree = static_cast<float>(3.14159265358979323846 / 180.0);

uint32_t BitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

uint64_t BitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// FNV-1a over the bit patterns, in order.
class Digest {
 public:
  void Add(uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      value_ ^= (bits >> (8 * i)) & 0xFF;
      value_ *= 0x100000001B3ull;
    }
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

std::vector<float> SortedUnique(std::vector<float> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

// Every exponent of 1.0594631 that the replay can form from a song file of
// bytes. The row trigger: n = trunc((note - 24) + 12 octave) for every note code
// and octave digit, taken only up to 43. The tick: ((playNote - 24) +
// curOctave * 12) + arpOffset for real notes 0 to 28, octaves 0 to 9 and every
// arpeggio offset (arpNote / 15) * depth, arpNote a byte and depth 0 to 15.
std::vector<float> ReplayExponents() {
  std::vector<float> exponents;
  std::vector<float> noteCodes;
  for (int code = 0; code <= 28; ++code) noteCodes.push_back(static_cast<float>(code));
  for (const int code : {127, 128, 129, 130, 255}) noteCodes.push_back(static_cast<float>(code));
  for (const float note : noteCodes) {
    for (int octave = 0; octave <= 9; ++octave) {
      const int n = static_cast<int>((note - 24) + static_cast<float>(12 * octave));
      if (n <= 43) exponents.push_back(static_cast<float>(n));
    }
  }

  std::vector<float> offsets = {0.0f};
  for (int arpNote = 0; arpNote <= 255; ++arpNote)
    for (int depth = 0; depth <= 15; ++depth)
      offsets.push_back((static_cast<float>(arpNote) / 15.0f) * static_cast<float>(depth));
  offsets = SortedUnique(offsets);
  for (int playNote = 0; playNote <= 28; ++playNote)
    for (int octave = 0; octave <= 9; ++octave)
      for (const float offset : offsets)
        exponents.push_back((static_cast<float>(playNote) - 24) + static_cast<float>(octave * 12) + offset);
  return SortedUnique(exponents);
}

int ScrollTextLength() {
  if (!RegisteredApplication()) ProgramMain();
  RegisteredApplication()->Create();
  return StringLength(scrollText);
}

// The scroller's angles: scrollX + 40 i for every character index i = 0 .. L
// and every scrollX that a frame can see, 640 down in steps of 4 to the last
// value not below -18 L.
std::vector<float> ScrollerAngles(int length) {
  std::vector<float> angles;
  for (int scrollX = 640; scrollX >= -18 * length; scrollX -= 4)
    for (int i = 0; i <= length; ++i) angles.push_back(static_cast<float>(scrollX + 40 * i));
  return SortedUnique(angles);
}

// The ball grid's angles: flipAngle 0 to 180 in steps of 4, and the tilt of 32.
std::vector<float> GridAngles() {
  std::vector<float> angles = {32.0f};
  for (int angle = 0; angle <= 180; angle += 4) angles.push_back(static_cast<float>(angle));
  return SortedUnique(angles);
}

float LibraryRate(float exponent) { return static_cast<float>(std::pow(kNoteBase, static_cast<double>(exponent))); }

float LibrarySine(float degrees) {
  return static_cast<float>(std::sin(static_cast<double>(degrees * kRadiansPerDegree)));
}

float LibraryCosine(float degrees) {
  return static_cast<float>(std::cos(static_cast<double>(degrees * kRadiansPerDegree)));
}

struct Comparison {
  uint64_t digest;
  std::vector<float> mismatches;  // inputs where the own result differs from the library's
};

template <typename Own, typename Library>
Comparison Compare(const std::vector<float>& inputs, Own own, Library library) {
  Comparison comparison{};
  Digest digest;
  for (const float input : inputs) {
    const float result = own(input);
    digest.Add(BitsOf(result));
    if (kGlibcX64 && BitsOf(result) != BitsOf(library(input))) comparison.mismatches.push_back(input);
  }
  comparison.digest = digest.Value();
  return comparison;
}

struct ReachableSet {
  const char* name;
  std::vector<float> inputs;
  float (*own)(float);
  float (*library)(float);
  uint64_t digest;
};

TEST(NumericTest, EveryReachableRateAndWaveMatchesGlibcAndTheCommittedDigests) {
  const int length = ScrollTextLength();
  ASSERT_GT(length, 0);
  const ReachableSet sets[] = {
      {"note rates", ReplayExponents(), [](float e) { return static_cast<float>(RaiseToPower(kNoteBase, e)); },
       LibraryRate, 0xED806E8DED0BD29Dull},
      {"scroller sines", ScrollerAngles(length), SineDegrees, LibrarySine, 0x7233A743AAFE5E52ull},
      {"grid sines", GridAngles(), SineDegrees, LibrarySine, 0x4BD1B400FC0CC696ull},
      {"grid cosines", GridAngles(), CosineDegrees, LibraryCosine, 0xBB777C26DECC04D3ull},
  };
  for (const ReachableSet& set : sets) {
    SCOPED_TRACE(set.name);
    const Comparison comparison = Compare(set.inputs, set.own, set.library);
    EXPECT_TRUE(comparison.mismatches.empty())
        << comparison.mismatches.size() << " of " << set.inputs.size() << " differ from the C library, first at "
        << comparison.mismatches.front();
    EXPECT_EQ(comparison.digest, set.digest)
        << std::hex << "0x" << comparison.digest << " over " << std::dec << set.inputs.size() << " values";
  }
}

TEST(NumericTest, ReachableSetsHoldTheValuesTheProgramUses) {
  const std::vector<float> exponents = ReplayExponents();
  for (const float e : {-24.0f, 0.0f, 43.0f, 112.0f + 255.0f, 4.0f / 15.0f * 15.0f, -24.0f + 1.0f / 15.0f})
    EXPECT_TRUE(std::binary_search(exponents.begin(), exponents.end(), e)) << e;
  EXPECT_FALSE(std::binary_search(exponents.begin(), exponents.end(), 44.5f));

  const std::vector<float> angles = ScrollerAngles(3);
  EXPECT_EQ(angles.front(), -52.0f);  // the last scrollX not below -54
  EXPECT_EQ(angles.back(), 760.0f);   // 640 + 40 * 3
}

// Exactly representable results and the C99 Annex F special values, bit for
// bit (the sign of a zero or an infinity included).
TEST(NumericTest, PowerGivesExactAndSpecialValues) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double base, exponent, expected;
  };
  const Case cases[] = {
      {2.0, 10.0, 1024.0},     {kNoteBase, 0.0, 1.0},     {kNoteBase, 1.0, kNoteBase},
      {4.0, 0.5, 2.0},         {2.0, -1074.0, 0x1p-1074}, {2.0, -1075.0, 0.0},
      {2.0, 1023.0, 0x1p1023}, {2.0, 1024.0, inf},        {-2.0, 3.0, -8.0},
      {-2.0, 2.0, 4.0},        {-0.5, -3.0, -8.0},        {10.0, -2.0, 0.01},
      {0.0, 3.0, 0.0},         {-0.0, 3.0, -0.0},         {-0.0, 2.0, 0.0},
      {-0.0, 0.5, 0.0},        {0.0, -3.0, inf},          {-0.0, -3.0, -inf},
      {-0.0, -2.0, inf},       {-0.0, -inf, inf},         {-1.0, inf, 1.0},
      {-1.0, -inf, 1.0},       {1.0, std::nan(""), 1.0},  {std::nan(""), 0.0, 1.0},
      {0.5, inf, 0.0},         {0.5, -inf, inf},          {2.0, inf, inf},
      {2.0, -inf, 0.0},        {-inf, -3.0, -0.0},        {-inf, -2.0, 0.0},
      {-inf, 3.0, -inf},       {-inf, 2.0, inf},          {inf, -0.5, 0.0},
      {inf, 0.5, inf},         {1e300, 2.0, inf},         {1e-300, 2.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BitsOf(RaiseToPower(c.base, c.exponent)), BitsOf(c.expected))
        << "pow(" << c.base << ", " << c.exponent << ") = " << RaiseToPower(c.base, c.exponent);
  for (const double exponent : {0.5, -1.5}) EXPECT_TRUE(std::isnan(RaiseToPower(-2.0, exponent)));
  EXPECT_TRUE(std::isnan(RaiseToPower(std::nan(""), 1.0)));
  EXPECT_TRUE(std::isnan(RaiseToPower(2.0, std::nan(""))));
}

TEST(NumericTest, SineAndCosineKeepSignsAndSpecialValues) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(BitsOf(SineDegrees(-0.0f)), BitsOf(-0.0f));
  EXPECT_EQ(SineDegrees(0.0f), 0.0f);
  EXPECT_EQ(CosineDegrees(0.0f), 1.0f);
  EXPECT_EQ(SineDegrees(90.0f), 1.0f);
  EXPECT_EQ(SineDegrees(-90.0f), -1.0f);
  EXPECT_EQ(CosineDegrees(-180.0f), -1.0f);
  for (const float degrees : {inf, -inf, std::nanf("")}) {
    EXPECT_TRUE(std::isnan(SineDegrees(degrees)));
    EXPECT_TRUE(std::isnan(CosineDegrees(degrees)));
  }
}

// Beyond what the program forms: pseudo-random powers and angles of every size,
// the largest floats included, which the argument reduction must carry. On
// glibc x86-64 each result is within one unit of glibc's; on every build the
// results equal those of the committed digest.
TEST(NumericTest, ArbitraryArgumentsStayWithinOneUnitOfGlibcAndAgreeAcrossBuilds) {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  auto unitsApart = [](auto a, auto b) {
    const int64_t ia = static_cast<int64_t>(BitsOf(a));
    const int64_t ib = static_cast<int64_t>(BitsOf(b));
    return ia > ib ? ia - ib : ib - ia;
  };

  Digest powers;
  Digest waves;
  for (int i = 0; i < 200000; ++i) {
    const double base = static_cast<double>(next() >> 11) * 0x1p-53 * 16.0;
    const double exponent = (static_cast<double>(next() >> 11) * 0x1p-53 - 0.5) * 200.0;
    const double power = RaiseToPower(base, exponent);
    powers.Add(BitsOf(power));
    if (kGlibcX64) {
      ASSERT_LE(unitsApart(power, std::pow(base, exponent)), 1) << base << " ^ " << exponent;
    }

    uint32_t angleBits = static_cast<uint32_t>(next());
    float degrees;
    std::memcpy(&degrees, &angleBits, sizeof degrees);
    if (!std::isfinite(degrees)) continue;
    const float sine = SineDegrees(degrees);
    const float cosine = CosineDegrees(degrees);
    waves.Add(BitsOf(sine));
    waves.Add(BitsOf(cosine));
    if (kGlibcX64) {
      const double radians = static_cast<double>(degrees * kRadiansPerDegree);
      ASSERT_LE(unitsApart(sine, static_cast<float>(std::sin(radians))), 1) << degrees;
      ASSERT_LE(unitsApart(cosine, static_cast<float>(std::cos(radians))), 1) << degrees;
    }
  }
  EXPECT_EQ(powers.Value(), 0x26485D034414D375ull) << std::hex << "0x" << powers.Value();
  EXPECT_EQ(waves.Value(), 0xE5ABD5A2DF902FAAull) << std::hex << "0x" << waves.Value();
}

}  // namespace
