#pragma once
// Channel calls as lines of text, so that a failure shows where two logs part:
//   "gain 1 0.9", "pitch 5 1.125", "halt 5", "play 1 w3 1"
// Values are the shortest text that reads back as the same float ("0.9" is
// exactly 0.9f); the caller names the sounds of plays.

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound/sound_recording.h"

inline std::string FloatText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

using SoundNamer = std::function<std::string(const c_Sound*)>;

// Sounds named only as there or not.
inline std::string SoundOrNull(const c_Sound* sound) { return sound ? "sound" : "null"; }

inline std::string DescribeSoundCall(const SoundCall& call, const SoundNamer& nameSound) {
  const std::string channel = std::to_string(call.channel);
  switch (call.kind) {
    case SoundCall::Kind::kGain:
      return "gain " + channel + " " + FloatText(call.value);
    case SoundCall::Kind::kPitch:
      return "pitch " + channel + " " + FloatText(call.value);
    case SoundCall::Kind::kHalt:
      return "halt " + channel;
    case SoundCall::Kind::kPlay:
      return "play " + channel + " " + nameSound(call.sound) + " " + std::to_string(call.flags);
  }
  return "unknown call";
}

inline std::vector<std::string> DescribeSoundCalls(const std::vector<SoundCall>& calls,
                                                   const SoundNamer& nameSound = SoundOrNull) {
  std::vector<std::string> lines;
  for (const SoundCall& call : calls) lines.push_back(DescribeSoundCall(call, nameSound));
  return lines;
}
