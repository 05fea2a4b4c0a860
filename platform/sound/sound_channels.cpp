#include "platform/sound/sound_channels.h"

#include <array>

#include "platform/sound/sound_output.h"
#include "platform/sound/sound_recording.h"

namespace {

std::array<SoundChannel, kSoundChannelCount> channels;
SoundOutput* output = nullptr;

SoundChannel* Channel(int channel) {
  return channel >= 0 && channel < kSoundChannelCount ? &channels[static_cast<size_t>(channel)] : nullptr;
}

void MarkPlayingSounds() {
  for (const SoundChannel& channel : channels) {
    if (channel.playing) MarkReference(channel.sound);
  }
}

// The marker is registered on the first play: before that no channel plays.
void KeepPlayingSoundsAlive() {
  static const bool registered = (AddRootMarker(&MarkPlayingSounds), true);
  (void)registered;
}

}  // namespace

const SoundChannel& ChannelState(int channel) { return channels[static_cast<size_t>(channel)]; }

void SetSoundOutput(SoundOutput* newOutput) { output = newOutput; }

void ForgetSound(const c_Sound& sound) {
  for (SoundChannel& channel : channels) {
    if (channel.sound == &sound) channel.sound = nullptr;
  }
  if (output) output->ForgetSound(sound);
}

void PlayOnChannel(c_Sound* sound, int channel, int flags) {
  LogSoundCall({SoundCall::Kind::kPlay, channel, sound, flags, 0.0f});
  SoundChannel* state = Channel(channel);
  if (!state || !sound || sound->Frames() == 0) return;
  KeepPlayingSoundsAlive();
  state->playing = true;
  state->sound = sound;
  if (output) output->Play(channel, *sound, flags != 0);
}

void HaltChannel(int channel) {
  LogSoundCall({SoundCall::Kind::kHalt, channel, nullptr, 0, 0.0f});
  SoundChannel* state = Channel(channel);
  if (!state || !state->playing) return;
  state->playing = false;
  if (output) output->Stop(channel);
}

void SetChannelGain(int channel, float gain) {
  LogSoundCall({SoundCall::Kind::kGain, channel, nullptr, 0, gain});
  SoundChannel* state = Channel(channel);
  if (!state) return;
  state->gain = gain;
  if (output) output->ApplyGain(channel);
}

void SetChannelPitch(int channel, float rate) {
  LogSoundCall({SoundCall::Kind::kPitch, channel, nullptr, 0, rate});
  SoundChannel* state = Channel(channel);
  if (!state) return;
  state->pitch = rate;
  if (output) output->ApplyPitch(channel);
}

void PauseAllChannels() {
  if (!output) return;
  for (int channel = 0; channel < kSoundChannelCount; ++channel) {
    if (channels[static_cast<size_t>(channel)].playing) output->Pause(channel);
  }
}

void ResumeAllChannels() {
  if (!output) return;
  for (int channel = 0; channel < kSoundChannelCount; ++channel) {
    if (channels[static_cast<size_t>(channel)].playing) output->Resume(channel);
  }
}
