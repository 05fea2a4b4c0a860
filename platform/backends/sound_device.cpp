/*
 * Chooses which OpenAL output the program's sound system uses, and copies the loopback output's
 * mix into memory.
 */
#include "platform/backends/sound_device.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/backends/openal_output.h"
#include "platform/sound/sound_system.h"

namespace {

// True when a device is open.
bool Use(std::unique_ptr<OpenAlOutput> opened) {
  // Read before the move; a null output is handed over too, so a failed open leaves no device.
  const bool open = opened != nullptr;
  ProgramSound().UseOutput(std::move(opened));
  return open;
}

}  // namespace

void UseOpenAlSoundDevice() {
  CloseSoundDevice();
  if (!Use(OpenAlOutput::OpenDefault())) std::printf("No audio device: sound is off\n");
}

bool UseLoopbackSoundDevice(int sampleRate) {
  CloseSoundDevice();
  return Use(OpenAlOutput::OpenLoopback(sampleRate));
}

void RenderLoopback(int16_t* stereoFrames, int frameCount) {
  // Any other output, or none, gives silence.
  if (auto* device = dynamic_cast<OpenAlOutput*>(ProgramSound().Output())) {
    device->Render(stereoFrames, frameCount);
  } else if (frameCount > 0) {
    std::fill(stereoFrames, stereoFrames + 2 * frameCount, int16_t{0});
  }
}

void CloseSoundDevice() { ProgramSound().UseOutput(nullptr); }
