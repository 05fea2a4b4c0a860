#pragma once
// The OpenAL sound output: one source per channel, one buffer per sound.
//
//   std::unique_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback(8000);
//   ProgramSound().UseOutput(std::move(output));
//   ... channel calls ...
//   output->Render(frames, 256);        // loopback only: the mix into memory
//
// A channel gets its source on first use; when the library can make no more,
// the source of a stopped channel is taken over, and without one the call has
// no effect. A sound's buffer is made on its first play and freed when the
// sound is destroyed or the output closes. Gains go to the sources unclamped.

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sound/sound_output.h"
#include "platform/sound/sound_system.h"

class OpenAlOutput : public SoundOutput {
 public:
  // The system's default device; null when there is none.
  static std::unique_ptr<OpenAlOutput> OpenDefault();
  // OpenAL Soft's loopback device mixing stereo at sampleRate into memory;
  // null when the library lacks it or refuses the rate.
  static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);
  ~OpenAlOutput() override;

  // Mixes frameCount frames of interleaved left/right 16-bit samples, rounded
  // and clipped without dither; silence from a device that is not the
  // loopback one.
  void Render(int16_t* stereoFrames, int frameCount);

  void Play(int channel, const c_Sound& sound, bool loop) override;
  void Stop(int channel) override;
  void ApplyGain(int channel) override;
  void ApplyPitch(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void ForgetSound(const c_Sound& sound) override;

 private:
  class Handle {
   public:
    using Deleter = void (*)(ALsizei, const ALuint*);
    Handle() = default;
    Handle(ALuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();
    ALuint id() const { return id_; }

   private:
    ALuint id_ = 0;
    Deleter deleter_ = nullptr;
  };
  struct DeviceCloser {
    void operator()(ALCdevice* device) const;
  };
  struct ContextDestroyer {
    void operator()(ALCcontext* context) const;
  };
  using RenderFunction = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

  OpenAlOutput(std::unique_ptr<ALCdevice, DeviceCloser> device, std::unique_ptr<ALCcontext, ContextDestroyer> context,
               RenderFunction render);
  // The channel's source. A channel without one gets a new source or, when
  // the library can make no more, takes over a stopped channel's (by the
  // channel table); either way the source starts with the channel's gain and
  // rate. 0 when there is none to have.
  ALuint AcquireSource(int channel);
  // A stopped channel's source, stopped and no longer that channel's; an
  // empty handle when every channel with a source is playing.
  Handle TakeStoppedChannelsSource();
  ALuint BufferFor(const c_Sound& sound);

  // Declared in teardown order reversed: sources go before the buffers they
  // hold, and both before their context and device.
  std::unique_ptr<ALCdevice, DeviceCloser> device_;
  std::unique_ptr<ALCcontext, ContextDestroyer> context_;
  RenderFunction render_;
  std::vector<float> mix_;  // loopback only: the library's float mix before conversion
  std::unordered_map<const c_Sound*, Handle> buffers_;
  std::array<Handle, kSoundChannelCount> sources_;
};
