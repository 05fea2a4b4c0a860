#pragma once
// The passes of the frame loop, apart from the window system so that tests can
// drive them with a scripted window and clock.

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

// Runs passes until the window should close. Create has run already.
void RunPasses(c_App& app, WindowHost& host);
