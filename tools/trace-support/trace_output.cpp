/*
 * Collects trace text and writes it to stdout in 64 KiB batches, keeping the first write failure
 * so Finish can report it after the last write.
 */
#include "tools/trace-support/trace_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kFlushSize = 1 << 16;

}  // namespace

void TraceOutput::FlushWhenFull() {
  if (text_.size() >= kFlushSize) Flush();
}

void TraceOutput::Flush() {
  errno = 0;
  // errno is cleared first since fwrite need not set it; EIO is recorded when it stays zero.
  if (std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size() && error_ == 0) error_ = errno ? errno : EIO;
  text_.clear();
}

bool TraceOutput::Finish(const char* tool) {
  Flush();
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && error_ == 0) error_ = errno ? errno : EIO;
  if (error_ == 0) return true;
  std::fprintf(stderr, "%s: standard output cannot be written (%s)\n", tool, std::strerror(error_));
  return false;
}
