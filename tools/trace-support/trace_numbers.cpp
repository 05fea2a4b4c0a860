/*
 * Reads counts with std::from_chars, accepting only text it consumes completely, and renders a
 * float through its raw 32-bit pattern.
 */
#include "tools/trace-support/trace_numbers.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

bool ParseCount(std::string_view text, int& count) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, count);
  // from_chars accepts a leading minus, hence the sign test; too-large text fails through error.
  return !text.empty() && error == std::errc() && last == end && count >= 0;
}

std::string FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(bits));
  return hex;
}
