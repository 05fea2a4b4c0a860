/*
 * Formats the replay trace as text, one line per tick marker and one per recorded sound call.
 * Gains and pitches appear as the bits of their floats. A played sound appears as its index in the
 * player's wave table, so the output holds no pointers.
 */
#include "tools/replay-trace/trace_lines.h"

#include "tools/trace-support/trace_numbers.h"

namespace {

// Voices play only the player's own waves, so every sound that is not null has an entry.
std::string WaveEntry(const c_Sound* sound, const c_zorvPlay& player) {
  // Linear search over the eight wave entries. A null sound, or one that is not among them, gives
  // "null".
  for (int w = 0; sound && w < 8; ++w) {
    if (player.wave[w] == sound) return std::to_string(w);
  }
  return "null";
}

}  // namespace

void AppendTickLine(std::string& text, int tick) { text += "tick " + std::to_string(tick) + "\n"; }

void AppendSoundCall(std::string& text, const SoundCall& call, const c_zorvPlay& player) {
  const std::string channel = std::to_string(call.channel);
  switch (call.kind) {
    case SoundCall::Kind::kGain:
      text += "gain " + channel + " ";
      text += FloatBits(call.value);
      break;
    case SoundCall::Kind::kPitch:
      text += "pitch " + channel + " ";
      text += FloatBits(call.value);
      break;
    case SoundCall::Kind::kPlay:
      // The flags are printed as a plain decimal number.
      text += "play " + channel + " " + WaveEntry(call.sound, player) + " " + std::to_string(call.flags);
      break;
    case SoundCall::Kind::kHalt:
      text += "halt " + channel;
      break;
  }
  text += '\n';
}
