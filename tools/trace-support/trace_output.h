#pragma once
// A trace's standard output: a trace may run to millions of lines, so lines
// are appended to Text() and reach standard output in large writes.
//
//   TraceOutput output;
//   output.Text() += "tick 1\n";
//   output.FlushWhenFull();
//   return output.Finish("replay-trace") ? 0 : 1;
//
// A tool that cannot write its trace must not exit as if it had: Finish says
// whether every line got there.

#include <string>

class TraceOutput {
 public:
  std::string& Text() { return text_; }
  void FlushWhenFull();
  // Writes what is left. False, after a line on standard error that names the
  // tool and the reason, when any part of the trace did not reach standard output.
  bool Finish(const char* tool);

 private:
  void Flush();

  std::string text_;
  int error_ = 0;  // errno of the first failed write
};
