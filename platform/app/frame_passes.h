#pragma once
// The passes of the frame loop, apart from the window system, the canvas and
// the sound device: the caller hands in the window (a WindowHost) and what to
// do around the application's calls (PassHooks), so that the program, tests
// and the frame-trace tool run the very same passes.
//
// A pass: before-render hook, Render, present, sleep until an update is due,
// handle window events (key presses are counted here), then 1 to 4 updates,
// each followed by clearing the key hits. A collection runs after every call
// into the application. While the window lacks the focus no update runs and a
// frame is drawn for each window event.

#include <functional>

#include "platform/app/app.h"

// What the loop needs of the window: its clock, sleeping, events and focus.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual double Now() = 0;  // seconds
  virtual void SleepUntil(double time) = 0;
  virtual void PollEvents() = 0;  // handles what is pending; key presses are counted here
  virtual void WaitEvents() = 0;  // blocks until at least one event was handled
  virtual void Present() = 0;
  virtual bool ShouldClose() = 0;
  virtual bool Focused() = 0;
};

// The program's work around the application's calls; an empty hook does nothing.
struct PassHooks {
  std::function<void()> beforeRender;   // the program resets the draw state
  std::function<void()> focusLost;      // the program pauses the sound channels
  std::function<void()> focusReturned;  // and resumes them
};

// Runs passes until the window should close. Create has run already.
void RunPasses(c_App& app, WindowHost& host, const PassHooks& hooks);

// A pass's frame (before-render hook, Render, collection; nothing presented)
// and one of its updates (Update, clearing the key hits, collection), for code
// that steps the application itself, such as tests of one frame or update.
void RenderFrame(c_App& app, const PassHooks& hooks);
void RunUpdate(c_App& app);
