// How a process ends with sounds alive and a device open: by exit from
// anywhere (a library's fatal-error handler, say), in whatever order its
// files were set up. This file's program-wide root is set up before the sound
// system, as the intro's state is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/backends/sound_device.h"
#include "platform/runtime/object.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_channels.h"

namespace {

Root<c_Sound> heldSound;

c_Sound* MakeSound() { return AllocateObject<c_Sound>(22050, 1, std::vector<int16_t>(64, 1000)); }

TEST(ProgramEndDeathTest, ExitWithSoundsPlayingOnAnOpenDeviceEndsCleanly) {
  EXPECT_EXIT(
      {
        if (!UseLoopbackSoundDevice(22050)) std::exit(2);
        heldSound = MakeSound();
        PlayOnChannel(heldSound, 1, 1);
        PlayOnChannel(MakeSound(), 2, 1);  // reached only through its channel
        MakeSound();                       // unreachable, not yet collected
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
