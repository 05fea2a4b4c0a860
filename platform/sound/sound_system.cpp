/*
 * Keeps one program-wide SoundSystem whose channel array records each channel's playing mark,
 * sound, gain and rate. Every operation checks the channel index, updates that state, then
 * forwards to the current output, if there is one. Playing channels are kept alive by a root
 * marker registered on the first accepted play, and a destroyed sound is cleared from every
 * channel and from the output.
 */
#include "platform/sound/sound_system.h"

#include <utility>

#include "platform/sound/sound.h"

namespace {

SoundSystem programSound;

void MarkPlayingSounds() { programSound.MarkPlayingSounds(); }

// The marker is registered on the first play: before that no channel plays.
void KeepPlayingSoundsAlive() {
  // The static's initializer runs once, so the marker is added at most once.
  static const bool registered = (AddRootMarker(&MarkPlayingSounds), true);
  (void)registered;
}

}  // namespace

SoundSystem& ProgramSound() { return programSound; }

const SoundChannel& ChannelState(int channel) { return programSound.Channel(channel); }

SoundChannel* SoundSystem::Find(int channel) {
  return channel >= 0 && channel < kSoundChannelCount ? &channels_[static_cast<size_t>(channel)] : nullptr;
}

void SoundSystem::UseOutput(std::unique_ptr<SoundOutput> output) {
  // The old output is destroyed before the new one is installed, and output_ is null while it
  // tears down.
  output_.reset();
  output_ = std::move(output);
}

void SoundSystem::MarkPlayingSounds() const {
  for (const SoundChannel& channel : channels_) {
    if (channel.playing) MarkReference(channel.sound);
  }
}

void SoundSystem::ForgetSound(const c_Sound& sound) {
  // Stopped channels are cleared too, so no channel keeps a pointer to a destroyed sound.
  for (SoundChannel& channel : channels_) {
    if (channel.sound == &sound) channel.sound = nullptr;
  }
  if (output_) output_->ForgetSound(sound);
}

void SoundSystem::Play(c_Sound* sound, int channel, int flags) {
  SoundChannel* state = Find(channel);
  // An out-of-range channel, a null sound or a sound with no frames leaves the channel untouched.
  if (!state || !sound || sound->Frames() == 0) return;
  KeepPlayingSoundsAlive();
  state->playing = true;
  state->sound = sound;
  if (output_) output_->Play(channel, *sound, flags != 0);
}

void SoundSystem::Halt(int channel) {
  SoundChannel* state = Find(channel);
  // Only the playing mark clears and the sound stays attached, but the marker stops keeping it
  // alive.
  if (!state || !state->playing) return;
  state->playing = false;
  if (output_) output_->Stop(channel);
}

void SoundSystem::SetGain(int channel, float gain) {
  SoundChannel* state = Find(channel);
  if (!state) return;
  state->gain = gain;
  if (output_) output_->ApplyGain(channel);
}

void SoundSystem::SetPitch(int channel, float rate) {
  SoundChannel* state = Find(channel);
  if (!state) return;
  state->pitch = rate;
  if (output_) output_->ApplyPitch(channel);
}

void SoundSystem::PauseAll() {
  if (!output_) return;
  // Only playing channels are paused or resumed; stopped ones are left to the output as they are.
  for (int channel = 0; channel < kSoundChannelCount; ++channel) {
    if (channels_[static_cast<size_t>(channel)].playing) output_->Pause(channel);
  }
}

void SoundSystem::ResumeAll() {
  if (!output_) return;
  for (int channel = 0; channel < kSoundChannelCount; ++channel) {
    if (channels_[static_cast<size_t>(channel)].playing) output_->Resume(channel);
  }
}
