#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backends/frame_loop.h"

namespace {

// A process of its own, where nothing has registered an application yet.
TEST(RunFrameLoop, WithoutAnApplicationSaysSoAndFailsBeforeOpeningAWindow) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (RegisteredApplication()) std::exit(2);
        std::exit(RunFrameLoop({640, 480, "never opened"}));
      },
      testing::ExitedWithCode(1), "^No application is registered: there is nothing to run\n$");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
