#include "platform/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace {

std::vector<std::string> events;

class LoggingApp : public c_App {
 public:
  int Update() override {
    events.push_back("update keys=" + std::to_string(KeyHitCount(114)));
    return 0;
  }
  int Render() override {
    events.push_back("render");
    return 0;
  }
};

// Constructing an application registers it, and a process registers one.
LoggingApp& App() {
  static LoggingApp* app = AllocateObject<LoggingApp>();
  return *app;
}

// A window whose clock and events follow a script: each pass is asked to run
// `late` periods after its update was due.
class ScriptedWindow : public WindowHost {
 public:
  double Now() override { return clock; }
  void SleepUntil(double time) override {
    if (time > clock) clock = time;
  }
  void PollEvents() override {
    events.push_back("events");
    clock += lateness;
    if (onEvents) onEvents(++eventRounds);
  }
  void WaitEvents() override {
    events.push_back("wait");
    if (onEvents) onEvents(++eventRounds);
  }
  void Present() override { ++presents; }
  bool ShouldClose() override { return presents >= closeAfterFrames; }
  bool Focused() override { return focused; }

  double clock = 100.0;
  double lateness = 0;
  bool focused = true;
  int presents = 0;
  int closeAfterFrames = 3;
  int eventRounds = 0;
  std::function<void(int)> onEvents;
};

class FrameLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    App();
    events.clear();
    SetUpdateFrequency(50);
  }
};

TEST_F(FrameLoopTest, RendersBeforeTheFirstUpdateAndUpdatesOncePerPassOnTime) {
  ScriptedWindow window;
  RunPasses(App(), window);
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=0", "render", "events", "update keys=0",
                                              "render", "events"}));
}

TEST_F(FrameLoopTest, CatchesUpWithAtMostFourUpdatesPerPass) {
  ScriptedWindow window;
  window.closeAfterFrames = 2;
  window.lateness = 2.5 / 50;  // each pass wakes two and a half periods late
  RunPasses(App(), window);
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=0", "update keys=0", "update keys=0",
                                              "render", "events"}));
  events.clear();
  ScriptedWindow slow;
  slow.closeAfterFrames = 2;
  slow.lateness = 9.0 / 50;
  RunPasses(App(), slow);
  EXPECT_EQ(std::count(events.begin(), events.end(), "update keys=0"), 4);
}

TEST_F(FrameLoopTest, KeyHitsReachTheNextUpdateOnlyAndAreClearedAfterIt) {
  ScriptedWindow window;
  window.lateness = 1.5 / 50;  // two updates in each pass
  window.onEvents = [](int round) {
    if (round == 1) {
      CountKeyHit(114);
      CountKeyHit(114);
    }
  };
  RunPasses(App(), window);
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=2", "update keys=0", "render", "events",
                                              "update keys=0", "update keys=0", "render", "events"}));
}

TEST_F(FrameLoopTest, RunsNoUpdateWithoutFocusAndDrawsAFramePerEvent) {
  ScriptedWindow window;
  window.closeAfterFrames = 5;
  window.onEvents = [&window](int round) {
    if (round == 1) window.focused = false;
    if (round == 4) {
      window.focused = true;
      window.clock += 60;  // the time away does not count as a backlog
    }
  };
  RunPasses(App(), window);
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "wait", "render", "wait", "render", "wait", "render",
                                              "events", "update keys=0", "render", "events"}));
}

}  // namespace
