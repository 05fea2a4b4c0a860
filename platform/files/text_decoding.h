#pragma once
// Text decoding: a pure function from the bytes of a file, so that tests and
// fuzzers need no files.

#include <string_view>

#include "platform/runtime/string.h"

// FE FF: UTF-16 big-endian; FF FE: little-endian (an odd last byte dropped).
// Otherwise a leading EF BB BF is dropped and the rest read as UTF-8 in
// sequences of one to three bytes; if any sequence is invalid, every byte
// after the mark is one character of the byte's value.
String DecodeText(std::string_view bytes);
