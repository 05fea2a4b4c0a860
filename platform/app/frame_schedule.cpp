/*
 * Tracks the time the next update is due, at a fixed period.
 */
#include "platform/app/frame_schedule.h"

FrameSchedule::FrameSchedule(int updatesPerSecond, double now) { SetFrequency(updatesPerSecond, now); }

void FrameSchedule::SetFrequency(int updatesPerSecond, double now) {
  // A rate of 0 or less falls back to 60 a second, so the period is never a division by zero.
  period_ = 1.0 / (updatesPerSecond > 0 ? updatesPerSecond : 60);
  Restart(now);
}

void FrameSchedule::Restart(double now) { next_ = now + period_; }

// At least one update is always taken. Example: period 0.02, next 1.00, now 1.05: next becomes
// 1.02, 1.04 and then 1.06, which is past now, so 3 are returned. After four, a schedule still
// behind restarts from now.
int FrameSchedule::TakeDueUpdates(double now) {
  int updates = 0;
  do {
    ++updates;
    next_ += period_;
  } while (updates < kMaxUpdatesPerPass && next_ <= now);
  if (next_ <= now) Restart(now);
  return updates;
}
