#include "platform/sound/sound_channels.h"

#include "platform/sound/sound_recording.h"
#include "platform/sound/sound_system.h"

// Each channel operation appends its call to the recording, arguments untested, before the sound
// system checks it and applies it. Pause and resume go straight to the system and are never
// logged.
void PlayOnChannel(c_Sound* sound, int channel, int flags) {
  LogSoundCall({SoundCall::Kind::kPlay, channel, sound, flags, 0.0f});
  ProgramSound().Play(sound, channel, flags);
}

void HaltChannel(int channel) {
  LogSoundCall({SoundCall::Kind::kHalt, channel, nullptr, 0, 0.0f});
  ProgramSound().Halt(channel);
}

void SetChannelGain(int channel, float gain) {
  LogSoundCall({SoundCall::Kind::kGain, channel, nullptr, 0, gain});
  ProgramSound().SetGain(channel, gain);
}

void SetChannelPitch(int channel, float rate) {
  LogSoundCall({SoundCall::Kind::kPitch, channel, nullptr, 0, rate});
  ProgramSound().SetPitch(channel, rate);
}

void PauseAllChannels() { ProgramSound().PauseAll(); }

void ResumeAllChannels() { ProgramSound().ResumeAll(); }
