#pragma once
// The numbers of a trace: counts read from the command line, and floats
// printed as their bits, so two builds' traces agree only when they computed
// the same values.

#include <string>
#include <string_view>

// A whole decimal number of 0 or more, nothing before or after it.
bool ParseCount(std::string_view text, int& count);

// The float's bits as 8 lower-case hex digits: 3f800000 for 1.0.
std::string FloatBits(float value);
