// A machine without audio: its own program, since OpenAL Soft reads the
// backends it may use once per process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "platform/backends/sound_device.h"
#include "platform/sound/sound_channels.h"
#include "platform/sound/sound_system.h"

namespace {

TEST(NoAudioDevice, ProgramRunsSilentAfterOneLineOnStandardOutput) {
  // No backend by this name exists, so no device opens whatever the machine has.
#ifdef _WIN32
  _putenv_s("ALSOFT_DRIVERS", "no-such-backend");
#else
  setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
#endif
  testing::internal::CaptureStdout();
  UseOpenAlSoundDevice();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "No audio device: sound is off\n");

  Root<c_Sound> sound = AllocateObject<c_Sound>(8000, 1, std::vector<int16_t>(64, 1000));
  SetChannelGain(1, 1.5f);
  SetChannelPitch(1, 2.0f);
  PlayOnChannel(sound, 1, 1);
  PlayOnChannel(sound, 2, 1);
  HaltChannel(2);
  PauseAllChannels();
  ResumeAllChannels();
  EXPECT_TRUE(ChannelState(1).playing);
  EXPECT_FALSE(ChannelState(2).playing);
  EXPECT_EQ(ChannelState(1).gain, 1.5f);

  std::vector<int16_t> frames(32, 5);
  RenderLoopback(frames.data(), 16);
  EXPECT_EQ(frames, std::vector<int16_t>(32, 0));

  // The loopback device needs no backend; after the switch the next play sounds.
  ASSERT_TRUE(UseLoopbackSoundDevice(8000));
  PlayOnChannel(sound, 1, 1);
  RenderLoopback(frames.data(), 16);
  EXPECT_NE(frames, std::vector<int16_t>(32, 0));
  CloseSoundDevice();
}

}  // namespace
