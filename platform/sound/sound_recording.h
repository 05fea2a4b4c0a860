#pragma once
// A log of the channel calls exactly as they are made, before any test of
// their arguments: a play of a null sound and a halt of a stopped channel are
// recorded too. Replay traces and the replay's tests read it.
//
//   std::vector<SoundCall> calls;
//   RecordSoundCalls(&calls);
//   ... PlayTick ...
//   RecordSoundCalls(nullptr);

#include <vector>

class c_Sound;

struct SoundCall {
  enum class Kind { kPlay, kHalt, kGain, kPitch };
  Kind kind;
  int channel;
  const c_Sound* sound;  // kPlay only
  int flags;             // kPlay only
  float value;           // kGain and kPitch only
};

// Appends every later channel call to log; null stops recording.
void RecordSoundCalls(std::vector<SoundCall>* log);

// The channel operations hand each call here first, arguments untested.
void LogSoundCall(const SoundCall& call);
