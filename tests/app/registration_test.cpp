/*
 * Checks that only one application may be registered: allocating a second ends the process with
 * status 1 and that message, and a registered application is not destroyed by collecting
 * unreachable objects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/app/app.h"

namespace {

bool plainAppDestroyed = false;

class PlainApp : public c_App {
 public:
  ~PlainApp() override { plainAppDestroyed = true; }
};

TEST(RegisterApplication, ASecondApplicationIsAFatalError) {
  EXPECT_EXIT(
      {
        c_App* first = RegisteredApplication() ? RegisteredApplication() : AllocateObject<PlainApp>();
        EXPECT_EQ(RegisteredApplication(), first);
        AllocateObject<PlainApp>();
      },
      testing::ExitedWithCode(1), "^App has already been created\n$");
}

// In a process of its own, started afresh: other tests of this program
// register their applications.
TEST(RegisterApplication, TheRegisteredApplicationSurvivesCollection) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        AllocateObject<PlainApp>();
        CollectUnreachable();
        std::fprintf(stderr, plainAppDestroyed ? "collected\n" : "kept\n");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^kept\n$");
}

}  // namespace
