#pragma once
// When updates are due: fed with the clock, testable without a window.
//
//   FrameSchedule schedule(51, clock.Now());
//   double wake = schedule.NextUpdateTime();   // sleep until then
//   int updates = schedule.TakeDueUpdates(clock.Now());   // 1 to 4
//
// Each pass runs at least one and at most four updates. When four do not
// catch up, the rest of the backlog is dropped and the timing restarts from
// the current time. Times are in seconds.

class FrameSchedule {
 public:
  static constexpr int kMaxUpdatesPerPass = 4;

  FrameSchedule(int updatesPerSecond, double now);

  void SetFrequency(int updatesPerSecond, double now);
  // Restart the timing from now: after the focus returns, or after a backlog.
  void Restart(double now);
  double NextUpdateTime() const { return next_; }
  // The number of updates this pass runs, and the schedule advanced past them.
  int TakeDueUpdates(double now);

 private:
  double period_;
  double next_;
};
