#pragma once
// The platform's side of the draw recording: where its draw operations log.

#include <vector>

#include "platform/draw_recording.h"

// The log set by RecordDrawCalls, or null when nothing is recorded.
std::vector<DrawCall>* DrawCallLog();
