#include "platform/app/frame_schedule.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 50;

struct DueCase {
  double wokeAfterPeriods;  // how late after the due time the pass asks
  int updates;
  double nextDueInPeriods;  // counted from the start
};

TEST(FrameSchedule, RunsOneToFourUpdatesAndDropsTheBacklogBeyond) {
  const DueCase cases[] = {
      {-0.5, 1, 2},  // woke early: one update all the same
      {0.0, 1, 2},
      {0.5, 1, 2},
      {1.0, 2, 3},
      {2.9, 3, 4},
      {3.0, 4, 5},
      {3.5, 4, 5},
      // A fifth is due: the rest is dropped and the timing restarts from now.
      {4.0, 4, 6},
      {100, 4, 102},
  };
  for (const DueCase& c : cases) {
    FrameSchedule schedule(50, 0.0);
    EXPECT_DOUBLE_EQ(schedule.NextUpdateTime(), kPeriod);
    const double now = (1 + c.wokeAfterPeriods) * kPeriod;
    EXPECT_EQ(schedule.TakeDueUpdates(now), c.updates) << c.wokeAfterPeriods;
    EXPECT_NEAR(schedule.NextUpdateTime(), c.nextDueInPeriods * kPeriod, 1e-12) << c.wokeAfterPeriods;
  }
}

TEST(FrameSchedule, KeepsTheRateAcrossSteadyPasses) {
  FrameSchedule schedule(51, 10.0);
  int updates = 0;
  for (int pass = 0; pass < 510; ++pass) updates += schedule.TakeDueUpdates(schedule.NextUpdateTime());
  EXPECT_EQ(updates, 510);
  EXPECT_NEAR(schedule.NextUpdateTime(), 10.0 + 511.0 / 51, 1e-9);
}

TEST(FrameSchedule, RestartCountsFromTheGivenTime) {
  FrameSchedule schedule(50, 0.0);
  schedule.Restart(7.0);
  EXPECT_DOUBLE_EQ(schedule.NextUpdateTime(), 7.0 + kPeriod);
}

}  // namespace
