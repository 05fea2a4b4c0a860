// The real program without a display to open its window on.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

std::string IntroPath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  const std::string exe(path, length > 0 ? static_cast<size_t>(length) : 0);
  return exe.substr(0, exe.rfind('/')) + "/intro";
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWith1) {
  const struct {
    const char* name;
    const char* environment;  // env arguments
  } cases[] = {
      {"no DISPLAY", "-u DISPLAY -u WAYLAND_DISPLAY"},
      {"a DISPLAY with no server", "-u WAYLAND_DISPLAY DISPLAY=:9999"},
  };
  for (const auto& display : cases) {
    SCOPED_TRACE(display.name);
    const std::string command = "env " + std::string(display.environment) + " '" + IntroPath() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output, "The window system could not be initialised\n");
  }
}

}  // namespace
