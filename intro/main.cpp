/*
 * Registers the application first, then runs the frame loop in a 640 x 480 window.
 */
#include "intro/my_app.h"
#include "platform/backends/frame_loop.h"

int main() {
  ProgramMain();
  return RunFrameLoop({640, 480, "Tarvolin Intro 01 by Orvek/tvl"});
}
