#include "platform/backends/sound_device.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/backends/openal_output.h"
#include "platform/sound/sound_channels.h"

namespace {

std::unique_ptr<OpenAlOutput> device;

void Use(std::unique_ptr<OpenAlOutput> opened) {
  device = std::move(opened);
  SetSoundOutput(device.get());
}

}  // namespace

void UseOpenAlSoundDevice() {
  CloseSoundDevice();
  Use(OpenAlOutput::OpenDefault());
  if (!device) std::printf("No audio device: sound is off\n");
}

bool UseLoopbackSoundDevice(int sampleRate) {
  CloseSoundDevice();
  Use(OpenAlOutput::OpenLoopback(sampleRate));
  return device != nullptr;
}

void RenderLoopback(int16_t* stereoFrames, int frameCount) {
  if (device) {
    device->Render(stereoFrames, frameCount);
  } else if (frameCount > 0) {
    std::fill(stereoFrames, stereoFrames + 2 * frameCount, int16_t{0});
  }
}

void CloseSoundDevice() {
  SetSoundOutput(nullptr);
  device.reset();
}
