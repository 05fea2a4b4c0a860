/*
 * Holds the caller's log pointer; while it is set, each channel call is appended.
 */
#include "platform/sound/sound_recording.h"

namespace {

std::vector<SoundCall>* recording = nullptr;

}  // namespace

void RecordSoundCalls(std::vector<SoundCall>* log) { recording = log; }

void LogSoundCall(const SoundCall& call) {
  if (recording) recording->push_back(call);
}
