#pragma once
// Writes a tool's output file whole, or says why it could not.
//
//   if (const std::string failure = WriteOutputFile(path, bytes); !failure.empty())
//     std::cerr << path << ": cannot be written (" << failure << ")\n";
//
// A regular file, or a path where nothing is yet, gets a new file written
// beside it that takes its place only once every byte is written: a failed
// write leaves the old file as it was and no partial file behind. A link to a
// regular file is followed, and the file it names is replaced. Anything else
// (a device such as /dev/stdout or /dev/full, a pipe, a link to nothing yet)
// takes the bytes in place and is never replaced or removed. Nothing is ever
// removed but the new file this call made.

#include <string>
#include <string_view>

// Empty when every byte was written; else the reason, such as "No space left on device".
std::string WriteOutputFile(const std::string& path, std::string_view bytes);
