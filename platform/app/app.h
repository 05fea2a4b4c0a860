#pragma once
// The application object, its registration and the update frequency.
//
//   class c_MyApp : public c_App {
//     int Create() override;   // once, window and devices ready
//     int Update() override;   // at the update frequency
//     int Render() override;   // once per pass of the loop
//   };
//   AllocateObject<c_MyApp>();                 // constructing registers it
//   return RunFrameLoop({640, 480, "Title"});  // backends/frame_loop.h
//
// Glossary: an update is one call of Update, due at the rate set with
// SetUpdateFrequency; a pass is one round of the frame loop: reset the draw
// state, Render, present, sleep until an update is due, handle window events
// (key presses are counted here), then 1 to 4 updates; a frame is what one
// Render draws. While the window lacks the focus no update runs, the sound
// channels are paused and a frame is drawn for each window event.
// After every call into the application the collector runs.

#include "platform/runtime/object.h"

class c_App : public Object {
 public:
  c_App();  // registers the new object as the application
  virtual int Create() { return 0; }
  virtual int Update() { return 0; }
  virtual int Render() { return 0; }
};

// A second registration is a fatal error: "App has already been created" on
// standard error, and the process exits with status 1.
void RegisterApplication(c_App* app);
c_App* RegisteredApplication();

// From the next pass of the frame loop on, updates are due updatesPerSecond
// times a second (60 until set). A frequency of 0 or less is ignored: the rate
// stays as it was, and UpdateFrequency reports the rate in use.
void SetUpdateFrequency(int updatesPerSecond);
int UpdateFrequency();
