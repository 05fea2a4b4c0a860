#pragma once
// Data files: the folder `data` beside the executable, and whole-file reading.
//
//   std::string path = ResolveDataPath(MakeString("songs/neonrise.dat"));
//   String text = LoadTextFile(MakeString("songs/neonrise.dat"));
//
// Decoding is a pure function from bytes (DecodeText) so tests and fuzzers
// need no files. A missing file reads as empty.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/string.h"

// An absolute path stays as it is; a relative one is taken inside the folder
// `data` beside the running executable (found from the executable's own path,
// not the working directory).
std::string ResolveDataPath(const String& name);

// The whole file, or false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes);

// FE FF: UTF-16 big-endian; FF FE: little-endian (an odd last byte dropped).
// Otherwise a leading EF BB BF is dropped and the rest read as UTF-8 in
// sequences of one to three bytes; if any sequence is invalid, every byte
// after the mark is one character of the byte's value.
String DecodeText(std::string_view bytes);

// The whole file decoded by DecodeText; a missing or empty file gives "".
String LoadTextFile(const String& path);
