#include <gtest/gtest.h>

#include "platform/app.h"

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

TEST(RegisterApplication, TheRegisteredApplicationSurvivesCollection) {
  if (RegisteredApplication()) GTEST_SKIP() << "another test of this process registered its application";
  AllocateObject<PlainApp>();
  CollectUnreachable();
  EXPECT_FALSE(plainAppDestroyed);
}

}  // namespace
