#pragma once
// The program's frame loop: the GLFW window, the OpenGL canvas and the OpenAL
// device wired around the passes of app/frame_passes.h.
//
//   AllocateObject<c_MyApp>();   // registers the application
//   return RunFrameLoop({640, 480, "Title"});

#include "platform/backends/glfw_window.h"

// Opens the window, makes the devices, calls Create and runs passes until the
// window is closed; returns the exit code 0. A window that cannot be opened is
// reported on standard output and gives 1; so does a call without a registered
// application (on standard error, as a programming error), before any window.
// A window that the window system takes away ends the program wherever that is
// noticed, with one line on standard error and the exit code 1 (window_loss.h).
int RunFrameLoop(const WindowSettings& settings);
