#pragma once
// Data files: the folder `data` beside the executable, and whole-file reading.
//
//   std::string path = ResolveDataPath(MakeString("songs/neonrise.dat"));
//   String text = LoadTextFile(MakeString("songs/neonrise.dat"));
//
// Decoding is a pure function from bytes (text_decoding.h) so tests and
// fuzzers need no files. A missing file reads as empty; so does anything that is not
// a regular file (a FIFO would block, a device never end) or is larger than
// kMaxFileBytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/string.h"

// Above every file the program can use: a song of 1163 + 512 x 65535
// characters at three UTF-8 bytes each is 100,659,252 bytes, a picture of the
// largest size taken (picture_decoding.h) stored without compression about
// 134 MB, and WAV sounds of up to 24 minutes of 44.1 kHz 16-bit stereo fit.
constexpr std::uint64_t kMaxFileBytes = 256u << 20;

// An absolute path stays as it is; a relative one is taken inside the folder
// `data` beside the running executable (found from the executable's own path,
// not the working directory). Paths are UTF-8. When the executable's path
// cannot be found, one line says so on the first call and every relative name
// gives "", which reads as a missing file. When no folder `data` lies beside
// the executable, one line on the first call names the folder looked for.
std::string ResolveDataPath(const String& name);

// The whole of a regular file of at most kMaxFileBytes; false, with bytes
// untouched, for anything else.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes);

// Why a path gave no bytes, for tools that tell their user.
enum class FileReadResult { kRead, kMissing, kFolder, kNotRegularFile, kTooLarge, kReadError };

// ReadFileBytes with a limit of the caller's; bytes are set only on kRead.
FileReadResult ReadFileBytesWithin(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes);

// The whole file decoded by DecodeText; a missing or empty file gives "", and
// so does one whose bytes or text do not fit in the memory left.
String LoadTextFile(const String& path);
