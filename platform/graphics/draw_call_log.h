#pragma once
// The platform's side of the draw recording: where its draw operations log.

#include "platform/graphics/draw_recording.h"

// Appends the call to the log set by RecordDrawCalls, if there is one.
void LogDrawCall(DrawCall call);
