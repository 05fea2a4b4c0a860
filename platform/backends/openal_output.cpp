#include "platform/backends/openal_output.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/sound/sound.h"

namespace {

// A gain or rate set on a tick is heard from the next mixing period on, so the
// period must be well under a tick (19.6 ms): 256 frames at 44.1 kHz. Later
// OpenAL versions take it from this refresh; OpenAL Soft 1.19.1 ignores the
// attribute and reads period_size from the alsoft.conf (Windows: alsoft.ini)
// that the build puts beside every executable.
constexpr ALCint kMixingRefreshHz = 172;

bool MadeWithoutError(ALuint id) { return alGetError() == AL_NO_ERROR && id != 0; }

// OpenAL refuses negative (and NaN) gains and rates and keeps the value the
// source had; skipping them has the same effect without leaving an error set.
void SetSourceValue(ALuint source, ALenum parameter, float value) {
  if (value >= 0.0f) alSourcef(source, parameter, value);
}

ALint SourceState(ALuint source) {
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

OpenAlOutput::Handle::Handle(Handle&& other) noexcept
    : id_(std::exchange(other.id_, 0)), deleter_(std::exchange(other.deleter_, nullptr)) {}

OpenAlOutput::Handle& OpenAlOutput::Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    Handle gone(std::move(*this));
    id_ = std::exchange(other.id_, 0);
    deleter_ = std::exchange(other.deleter_, nullptr);
  }
  return *this;
}

OpenAlOutput::Handle::~Handle() {
  if (id_) deleter_(1, &id_);
}

void OpenAlOutput::DeviceCloser::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void OpenAlOutput::ContextDestroyer::operator()(ALCcontext* context) const {
  if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<ALCdevice, DeviceCloser> device,
                           std::unique_ptr<ALCcontext, ContextDestroyer> context, RenderFunction render)
    : device_(std::move(device)), context_(std::move(context)), render_(render) {}

OpenAlOutput::~OpenAlOutput() = default;

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
  std::unique_ptr<ALCdevice, DeviceCloser> device(alcOpenDevice(nullptr));
  if (!device) return nullptr;
  // The limiter would bend loud mixes; the mix is left as the gains make it,
  // the same as the loopback device renders it.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_REFRESH, kMixingRefreshHz, 0};
  std::unique_ptr<ALCcontext, ContextDestroyer> context(alcCreateContext(device.get(), attributes));
  if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device), std::move(context), nullptr));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  const auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto formatSupported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !formatSupported || !render) return nullptr;
  std::unique_ptr<ALCdevice, DeviceCloser> device(openLoopback(nullptr));
  // The library mixes in float and converts to 16 bits here: its own
  // conversion adds dither noise, and a rendering must be the plain mix.
  if (!device || !formatSupported(device.get(), sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
  // No head-related filtering and no limiter, whatever a local configuration
  // asks for.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  std::unique_ptr<ALCcontext, ContextDestroyer> context(alcCreateContext(device.get(), attributes));
  if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device), std::move(context), render));
}

void OpenAlOutput::Render(int16_t* stereoFrames, int frameCount) {
  if (frameCount <= 0) return;
  if (render_) {
    mix_.resize(2 * static_cast<size_t>(frameCount));
    render_(device_.get(), mix_.data(), frameCount);
    for (size_t i = 0; i < mix_.size(); ++i) {
      const float scaled = std::clamp(mix_[i] * 32768.0f, -32768.0f, 32767.0f);
      stereoFrames[i] = static_cast<int16_t>(std::lrint(scaled));
    }
  } else {
    std::fill(stereoFrames, stereoFrames + 2 * frameCount, int16_t{0});
  }
}

OpenAlOutput::Handle OpenAlOutput::TakeStoppedChannelsSource() {
  for (int other = 0; other < kSoundChannelCount; ++other) {
    Handle& candidate = sources_[static_cast<size_t>(other)];
    if (!candidate.id() || ChannelState(other).playing) continue;
    Handle taken = std::move(candidate);
    alSourceStop(taken.id());
    return taken;
  }
  return Handle();
}

ALuint OpenAlOutput::AcquireSource(int channel) {
  Handle& source = sources_[static_cast<size_t>(channel)];
  if (source.id()) return source.id();
  alGetError();
  ALuint made = 0;
  alGenSources(1, &made);
  source = MadeWithoutError(made) ? Handle(made, alDeleteSources) : TakeStoppedChannelsSource();
  if (!source.id()) return 0;
  alSourcef(source.id(), AL_MAX_GAIN, std::numeric_limits<float>::max());
  const SoundChannel& state = ChannelState(channel);
  SetSourceValue(source.id(), AL_GAIN, state.gain);
  SetSourceValue(source.id(), AL_PITCH, state.pitch);
  return source.id();
}

ALuint OpenAlOutput::BufferFor(const c_Sound& sound) {
  const auto found = buffers_.find(&sound);
  if (found != buffers_.end()) return found->second.id();
  alGetError();
  ALuint made = 0;
  alGenBuffers(1, &made);
  if (!MadeWithoutError(made)) return 0;
  Handle buffer(made, alDeleteBuffers);
  const std::vector<int16_t>& samples = sound.Samples();
  alBufferData(made, sound.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound.SampleRate());
  if (alGetError() != AL_NO_ERROR) return 0;
  return buffers_.emplace(&sound, std::move(buffer)).first->second.id();
}

void OpenAlOutput::Play(int channel, const c_Sound& sound, bool loop) {
  const ALuint source = AcquireSource(channel);
  if (!source) return;
  alSourceStop(source);
  const ALuint buffer = BufferFor(sound);
  if (!buffer) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(source);
}

void OpenAlOutput::Stop(int channel) {
  const ALuint source = sources_[static_cast<size_t>(channel)].id();
  if (source) alSourceStop(source);
}

void OpenAlOutput::ApplyGain(int channel) {
  const ALuint source = AcquireSource(channel);
  if (source) SetSourceValue(source, AL_GAIN, ChannelState(channel).gain);
}

void OpenAlOutput::ApplyPitch(int channel) {
  const ALuint source = AcquireSource(channel);
  if (source) SetSourceValue(source, AL_PITCH, ChannelState(channel).pitch);
}

void OpenAlOutput::Pause(int channel) {
  const ALuint source = sources_[static_cast<size_t>(channel)].id();
  if (source && SourceState(source) == AL_PLAYING) alSourcePause(source);
}

void OpenAlOutput::Resume(int channel) {
  const ALuint source = sources_[static_cast<size_t>(channel)].id();
  // A sample that ended on its own stays ended.
  if (source && SourceState(source) == AL_PAUSED) alSourcePlay(source);
}

void OpenAlOutput::ForgetSound(const c_Sound& sound) {
  const auto found = buffers_.find(&sound);
  if (found == buffers_.end()) return;
  const ALint buffer = static_cast<ALint>(found->second.id());
  for (const Handle& source : sources_) {
    ALint attached = 0;
    if (source.id()) alGetSourcei(source.id(), AL_BUFFER, &attached);
    if (source.id() && attached == buffer) {
      alSourceStop(source.id());
      alSourcei(source.id(), AL_BUFFER, 0);
    }
  }
  buffers_.erase(found);
}
