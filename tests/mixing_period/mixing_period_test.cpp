// The mixing period that the build puts beside every executable reaches the
// real default device: a program of its own, since OpenAL Soft reads its
// configuration once per process.
#include <AL/alc.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/backends/sound_device.h"
#include "support/temp_folder.h"

namespace {

constexpr int kShippedPeriodFrames = 256;

TEST(MixingPeriod, FileBesideTheExecutableSetsTheDevicePeriod) {
  const std::filesystem::path besideExecutable =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "alsoft.conf";
  ASSERT_TRUE(std::filesystem::is_regular_file(besideExecutable)) << besideExecutable << " is missing";

  TempFolder folder;
  // The user's and the desktop's files are read before the one beside the
  // executable and could stand in for it: none of them exists here.
  setenv("HOME", folder.Path("").c_str(), 1);
  setenv("XDG_CONFIG_HOME", folder.Path("config").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", folder.Path("xdg").c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  // ALSOFT_CONF is read last and overrides the rest: it picks the wave writer,
  // which mixes in real time like a sound card, and a rate that is not the
  // default, so the refresh shows the period in frames; it leaves the period
  // to the file beside the executable.
  const int frequency = 48000;
  const std::string config =
      folder.Write("test.conf", "[general]\ndrivers = wave\nfrequency = " + std::to_string(frequency) +
                                    "\n[wave]\nfile = " + folder.Path("mix.wav") + "\n");
  setenv("ALSOFT_CONF", config.c_str(), 1);

  UseOpenAlSoundDevice();
  ALCcontext* context = alcGetCurrentContext();
  ASSERT_NE(context, nullptr);
  ALCdevice* device = alcGetContextsDevice(context);
  EXPECT_STREQ(alcGetString(device, ALC_ALL_DEVICES_SPECIFIER), "Wave File Writer");
  ALCint reportedFrequency = 0;
  ALCint refresh = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &reportedFrequency);
  alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
  EXPECT_EQ(reportedFrequency, frequency);
  EXPECT_EQ(refresh, frequency / kShippedPeriodFrames);
  CloseSoundDevice();
}

}  // namespace
