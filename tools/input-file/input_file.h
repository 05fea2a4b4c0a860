#pragma once
// Reads a tool's input file whole, or says what is wrong with its path, in the
// words a tool prints after the path.
//
//   std::vector<unsigned char> bytes;
//   if (const std::string failure = ReadInputFile(path, kMaxSourceBytes, bytes); !failure.empty())
//     std::cerr << path << ": " << failure << "\n";
//
// Regular files only, as the program reads its data files (files.h): a FIFO
// or a device is refused at once rather than read without end.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/string.h"

// Empty when bytes hold the file; else "does not exist", "is a folder, not a
// file", "is not a regular file", "is larger than N bytes" or "cannot be
// read", with bytes untouched.
std::string ReadInputFile(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes);

// Why LoadTextFile gave no text for path (absolute, or in the data folder):
// what ReadInputFile says of it, or "holds no text".
std::string NoTextReason(const String& path);
