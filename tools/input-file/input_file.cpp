/*
 * Turns the result of a bounded file read into the phrase a tool prints after the path, which is
 * empty on success.
 */
#include "tools/input-file/input_file.h"

#include "platform/files/files.h"

std::string ReadInputFile(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes) {
  switch (ReadFileBytesWithin(path, maxBytes, bytes)) {
    case FileReadResult::kRead:
      return "";
    case FileReadResult::kMissing:
      return "does not exist";
    case FileReadResult::kFolder:
      return "is a folder, not a file";
    case FileReadResult::kNotRegularFile:
      return "is not a regular file";
    case FileReadResult::kTooLarge:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
    case FileReadResult::kReadError:
      // A read error, and any result the switch does not name, gives "cannot be read".
      break;
  }
  return "cannot be read";
}

std::string NoTextReason(const String& path) {
  std::vector<unsigned char> bytes;
  const std::string failure = ReadInputFile(ResolveDataPath(path), kMaxFileBytes, bytes);
  // A file that reads without fault is reported as holding no text.
  return failure.empty() ? "holds no text" : failure;
}
