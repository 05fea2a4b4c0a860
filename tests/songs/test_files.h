#pragma once
// Whole files and tool runs for the song tests. Tools run from the working
// directory, which ctest sets to the folder that holds them.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The tool's exit code (-1 when it did not exit normally); its standard error goes to errorFile.
inline int RunTool(const std::string& tool, const std::string& arguments, const std::string& errorFile) {
  const int status = std::system(("./" + tool + " " + arguments + " 2>" + errorFile).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
