/*
 * The frame loop's passes, with the program's own work around them handed in as hooks, plus
 * RenderFrame and RunUpdate, which perform one frame or one update exactly as a pass does. A focus
 * loss runs focusLost and stops updates until the host reports the focus again; then focusReturned
 * runs and the schedule restarts from the current time.
 */
#include "platform/app/frame_passes.h"

#include "platform/app/frame_schedule.h"
#include "platform/app/key_hits.h"

namespace {

// Calling an empty std::function throws std::bad_function_call, so an unset hook is skipped
// instead.
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

void DrawFrame(c_App& app, WindowHost& host, const PassHooks& hooks) {
  RenderFrame(app, hooks);
  host.Present();
}

}  // namespace

void RenderFrame(c_App& app, const PassHooks& hooks) {
  Run(hooks.beforeRender);
  app.Render();
  CollectUnreachable();
}

void RunUpdate(c_App& app) {
  app.Update();
  ClearKeyHits();
  CollectUnreachable();
}

void RunPasses(c_App& app, WindowHost& host, const PassHooks& hooks) {
  int frequency = UpdateFrequency();
  FrameSchedule schedule(frequency, host.Now());
  bool focused = host.Focused();
  if (!focused) Run(hooks.focusLost);

  while (!host.ShouldClose()) {
    if (!focused) {
      host.WaitEvents();
      if (host.ShouldClose()) break;
      if (!host.Focused()) {
        DrawFrame(app, host, hooks);
        continue;
      }
      focused = true;
      Run(hooks.focusReturned);
      schedule.Restart(host.Now());
      continue;
    }
    if (frequency != UpdateFrequency()) {
      frequency = UpdateFrequency();
      schedule.SetFrequency(frequency, host.Now());
    }
    DrawFrame(app, host, hooks);
    host.SleepUntil(schedule.NextUpdateTime());
    host.PollEvents();
    if (host.ShouldClose()) break;
    if (!host.Focused()) {
      focused = false;
      Run(hooks.focusLost);
      continue;
    }
    for (int updates = schedule.TakeDueUpdates(host.Now()); updates > 0; --updates) RunUpdate(app);
  }
}
