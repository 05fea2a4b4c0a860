/*
 * Holds the one log pointer that RecordDrawCalls sets and DrawCallLog hands to the draw
 * operations.
 */
#include "platform/draw_recording.h"

#include "platform/draw_call_log.h"

namespace {

std::vector<DrawCall>* recording = nullptr;

}  // namespace

void RecordDrawCalls(std::vector<DrawCall>* log) { recording = log; }

std::vector<DrawCall>* DrawCallLog() { return recording; }
