#pragma once
// Runs another program of the build to its end, keeping its exit status and
// what it wrote to standard output and standard error.
//
//   const ToolRun run = RunTool("song-compiler", Quoted(source) + " " + Quoted(out));
//   EXPECT_EQ(run.status, 0) << run.errors;

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "support/bin_folder.h"
#include "support/temp_folder.h"

struct ToolRun {
  int status;  // the exit code; -1 when the program did not exit by itself
  std::string out;
  std::string errors;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
};

// The path as one argument of a command line.
inline std::string Quoted(const std::filesystem::path& path) {
#ifdef _WIN32
  return "\"" + path.string() + "\"";
#else
  return "'" + path.string() + "'";
#endif
}

// arguments: a command line's text after the program, quoted by the caller;
// a redirection there (">/dev/full") takes the place of the kept stream.
// prefix: what the command line holds before the program, such as limits.
inline ToolRun RunProgram(const std::filesystem::path& program, const std::string& arguments,
                          const std::string& prefix = "") {
  const TempFolder streams;
  std::string command = prefix + Quoted(program) + " >" + Quoted(streams.Path("out")) + " 2>" +
                        Quoted(streams.Path("errors")) + " " + arguments;
#ifdef _WIN32
  // cmd.exe drops the first and last quote of a line that starts with one.
  command = "\"" + command + "\"";
#endif
  const int status = std::system(command.c_str());
  ToolRun run{-1, streams.Read("out"), streams.Read("errors")};
#ifdef _WIN32
  run.status = status;
#else
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
#endif
  return run;
}

// A tool of the build, from the folder beside this test program.
inline ToolRun RunTool(const std::string& name, const std::string& arguments) {
  return RunProgram(BinFolder() / name, arguments);
}

#ifndef _WIN32
// RunTool for a tool that might read without end (a device, a FIFO): it is
// killed after 10 s, and may map at most 1 GiB but under AddressSanitizer,
// which reserves terabytes of address space as it starts. A 32-bit tool has
// 4 GiB at most anyway, and QEMU, which runs it where the kernel cannot, needs
// all of them to start.
inline ToolRun RunToolBounded(const std::string& name, const std::string& arguments) {
#if defined(__SANITIZE_ADDRESS__) || INTPTR_MAX == INT32_MAX
  const std::string memoryLimit;
#else
  const std::string memoryLimit = "ulimit -v 1048576; ";
#endif
  return RunProgram(BinFolder() / name, arguments, memoryLimit + "timeout -s KILL 10 ");
}

// The tool's exit code (-1 when it did not exit by itself) when every write to
// a regular file fails: a file size limit of 0, with the signal that would end
// the tool ignored. What it prints is lost.
inline int RunToolWithNoRoom(const std::string& name, const std::string& arguments) {
  const std::string command =
      "trap '' XFSZ; ulimit -f 0; " + Quoted(BinFolder() / name) + " " + arguments + " >/dev/null 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif
