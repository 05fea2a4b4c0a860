#pragma once
// What the two trace tools share: a buffered standard output (a trace may run
// to millions of lines) and the reading of their counts.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

// Lines are appended to Text(); they reach standard output in large writes.
class TraceOutput {
 public:
  ~TraceOutput() { Flush(); }
  std::string& Text() { return text_; }
  void FlushWhenFull() {
    if (text_.size() >= kFlushSize) Flush();
  }

 private:
  static constexpr size_t kFlushSize = 1 << 16;
  void Flush() {
    std::fwrite(text_.data(), 1, text_.size(), stdout);
    text_.clear();
  }
  std::string text_;
};

// A whole decimal number of 0 or more, nothing before or after it.
inline bool ParseCount(std::string_view text, int& count) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, count);
  return !text.empty() && error == std::errc() && last == end && count >= 0;
}
