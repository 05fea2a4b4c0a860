// The real program without a display to open its window on.

#include <gtest/gtest.h>

#include <string>

#include "support/tool_run.h"

namespace {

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
    const ToolRun run = RunProgram("env", std::string(display.environment) + " " + Quoted(BinFolder() / "intro"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out + run.errors, "The window system could not be initialised\n");
  }
}

}  // namespace
