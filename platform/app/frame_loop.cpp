/*
 * Runs the frame loop's passes against a WindowHost, which supplies the clock, events and focus.
 * The focus is checked after each round of events: losing it pauses all sound channels and stops
 * updates, and regaining it resumes them and restarts the schedule. Each focused pass resets the
 * draw state, renders, collects, presents, sleeps until an update is due, polls, then runs the due
 * updates.
 */
#include "platform/app/frame_loop.h"

#include "platform/app/frame_schedule.h"
#include "platform/app/keyboard.h"
#include "platform/graphics/graphics.h"
#include "platform/sound/audio.h"

namespace {

void DrawFrame(c_App& app, WindowHost& host) {
  ResetDrawState();
  app.Render();
  CollectUnreachable();
  host.Present();
}

}  // namespace

void RunPasses(c_App& app, WindowHost& host) {
  int frequency = UpdateFrequency();
  FrameSchedule schedule(frequency, host.Now());
  bool focused = host.Focused();
  // A window unfocused at the start pauses the channels at once, just as a later loss of focus
  // does.
  if (!focused) PauseAllChannels();

  while (!host.ShouldClose()) {
    if (!focused) {
      host.WaitEvents();
      if (host.ShouldClose()) break;
      if (!host.Focused()) {
        DrawFrame(app, host);
        continue;
      }
      focused = true;
      ResumeAllChannels();
      schedule.Restart(host.Now());
      continue;
    }
    if (frequency != UpdateFrequency()) {
      frequency = UpdateFrequency();
      schedule.SetFrequency(frequency, host.Now());
    }
    DrawFrame(app, host);
    host.SleepUntil(schedule.NextUpdateTime());
    host.PollEvents();
    if (host.ShouldClose()) break;
    if (!host.Focused()) {
      focused = false;
      PauseAllChannels();
      continue;
    }
    for (int updates = schedule.TakeDueUpdates(host.Now()); updates > 0; --updates) {
      app.Update();
      ClearKeyHits();
      CollectUnreachable();
    }
  }
}
