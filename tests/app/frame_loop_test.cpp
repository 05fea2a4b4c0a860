#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/frame_passes.h"
#include "platform/app/key_hits.h"
#include "platform/backends/sound_device.h"
#include "platform/sound/sound_channels.h"

namespace {

std::vector<std::string> events;
std::function<void()> onUpdate;

class LoggingApp : public c_App {
 public:
  int Update() override {
    events.push_back("update keys=" + std::to_string(KeyHitCount(114)));
    if (onUpdate) onUpdate();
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
    wakes.push_back(time);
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
  std::vector<double> wakes;  // every time the loop slept until
};

class FrameLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    App();
    events.clear();
    onUpdate = nullptr;
    SetUpdateFrequency(50);
  }
  void TearDown() override { onUpdate = nullptr; }
};

TEST_F(FrameLoopTest, RendersBeforeTheFirstUpdateAndUpdatesOncePerPassOnTime) {
  ScriptedWindow window;
  RunPasses(App(), window, {});
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=0", "render", "events", "update keys=0",
                                              "render", "events"}));
}

TEST_F(FrameLoopTest, CatchesUpWithAtMostFourUpdatesPerPass) {
  ScriptedWindow window;
  window.closeAfterFrames = 2;
  window.lateness = 2.5 / 50;  // each pass wakes two and a half periods late
  RunPasses(App(), window, {});
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=0", "update keys=0", "update keys=0",
                                              "render", "events"}));
  events.clear();
  ScriptedWindow slow;
  slow.closeAfterFrames = 2;
  slow.lateness = 9.0 / 50;
  RunPasses(App(), slow, {});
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
  RunPasses(App(), window, {});
  EXPECT_EQ(events, (std::vector<std::string>{"render", "events", "update keys=2", "update keys=0", "render", "events",
                                              "update keys=0", "update keys=0", "render", "events"}));
}

TEST_F(FrameLoopTest, RunsNoUpdateWithoutFocusDrawsAFramePerEventAndRunsTheFocusHooks) {
  ScriptedWindow window;
  window.closeAfterFrames = 5;
  window.onEvents = [&window](int round) {
    if (round == 1) window.focused = false;
    if (round == 4) {
      window.focused = true;
      window.clock += 60;  // the time away does not count as a backlog
    }
  };
  const PassHooks hooks{[] { events.push_back("reset"); }, [] { events.push_back("pause"); },
                        [] { events.push_back("resume"); }};
  RunPasses(App(), window, hooks);
  EXPECT_EQ(events, (std::vector<std::string>{"reset", "render", "events", "pause", "wait", "reset", "render", "wait",
                                              "reset", "render", "wait", "resume", "reset", "render", "events",
                                              "update keys=0", "reset", "render", "events"}));
}

// The first update sets a frequency; the passes sleep until their updates are
// due, so the distances between wake-ups are the update periods in use.
TEST_F(FrameLoopTest, AFrequencySetInAnUpdateRulesFromTheNextPassAndABadOneIsIgnored) {
  const struct {
    int set;
    int reported;
    std::vector<double> periods;
  } cases[] = {
      {25, 25, {0.02, 0.04, 0.04}},
      {0, 50, {0.02, 0.02, 0.02}},
      {-3, 50, {0.02, 0.02, 0.02}},
  };
  for (const auto& change : cases) {
    SCOPED_TRACE("set to " + std::to_string(change.set));
    SetUpdateFrequency(50);
    int updates = 0;
    onUpdate = [&change, &updates] {
      if (++updates == 1) SetUpdateFrequency(change.set);
    };
    ScriptedWindow window;
    const double start = window.clock;
    RunPasses(App(), window, {});
    EXPECT_EQ(UpdateFrequency(), change.reported);
    ASSERT_EQ(window.wakes.size(), change.periods.size());
    double previous = start;
    for (size_t i = 0; i < window.wakes.size(); ++i) {
      EXPECT_NEAR(window.wakes[i] - previous, change.periods[i], 1e-9) << "pass " << i + 1;
      previous = window.wakes[i];
    }
  }
}

// The loudest sample of the last half of the next stretch of the mix: the
// first half may still carry what was mixed before a change.
int LoopbackPeak() {
  std::vector<int16_t> mix(2 * 2048);
  RenderLoopback(mix.data(), 2048);
  int peak = 0;
  for (size_t i = mix.size() / 2; i < mix.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(mix[i])));
  return peak;
}

// A square wave at 8000 sounds below 8000 in each side of the stereo mix alone,
// and above it together with a second one.
c_Sound* SquareWave() {
  std::vector<int16_t> samples(2048);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 16) % 2 ? 8000 : -8000;
  return AllocateObject<c_Sound>(22050, 1, std::move(samples));
}

TEST_F(FrameLoopTest, LosingTheFocusPausesThePlayingChannelsAndRegainingItResumesThem) {
  ASSERT_TRUE(UseLoopbackSoundDevice(22050));
  Root<c_Sound> wave = SquareWave();
  PlayOnChannel(wave, 1, 1);
  PlayOnChannel(wave, 2, 1);
  HaltChannel(2);  // stopped channels stay stopped when the focus returns
  ScriptedWindow window;
  std::vector<int> peaks;
  window.onEvents = [&window, &peaks](int round) {
    peaks.push_back(LoopbackPeak());
    if (round == 1) window.focused = false;
    if (round == 3) window.focused = true;
  };
  RunPasses(App(), window, {nullptr, &PauseAllChannels, &ResumeAllChannels});
  HaltChannel(1);
  CloseSoundDevice();

  ASSERT_EQ(peaks.size(), 4u);
  EXPECT_GT(peaks[0], 1000) << "playing while focused";
  EXPECT_EQ(peaks[1], 0) << "paused while the focus is away";
  EXPECT_EQ(peaks[2], 0) << "still paused";
  EXPECT_GT(peaks[3], 1000) << "playing again";
  EXPECT_LT(peaks[3], 8000) << "the halted channel stays halted";
}

}  // namespace
