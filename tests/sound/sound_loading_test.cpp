#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ogg_bytes.h"
#include "platform/audio.h"
#include "platform/runtime/string.h"
#include "support/temp_folder.h"
#include "wav_bytes.h"

namespace {

// Real files in a fresh temporary folder, named by absolute paths.
class SoundLoadingTest : public testing::Test {
 protected:
  String Write(const std::string& name, const Bytes& bytes) {
    return MakeString(folder_.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
  }
  String PathOf(const std::string& name) const { return MakeString(folder_.Path(name)); }

  TempFolder folder_;
};

const Bytes kStereo8 = WavFile({1, 2, 11025, 8}, {128, 0, 255, 128, 1, 2});

TEST_F(SoundLoadingTest, WavFileGivesASoundOfItsRateAndShape) {
  const c_Sound* sound = LoadSoundFile(Write("tone.wav", kStereo8));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->SampleRate(), 11025);
  EXPECT_EQ(sound->Channels(), 2);
  EXPECT_EQ(sound->Frames(), 3);
  EXPECT_EQ(sound->Samples(), (std::vector<int16_t>{0, -32768, 32512, 0, -32512, -32256}));
}

// A sine of `period` frames on the left, silence on the right when stereo.
std::vector<int16_t> Sine(int frames, int period, int channels) {
  std::vector<int16_t> samples(static_cast<size_t>(frames * channels));
  for (int i = 0; i < frames; ++i) {
    samples[static_cast<size_t>(i * channels)] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * i / period));
  }
  return samples;
}

// Frames between the first and last rising zero crossing, over the crossings between.
double LeftPeriod(const c_Sound& sound) {
  const std::vector<int16_t>& samples = sound.Samples();
  std::vector<int> rising;
  for (int i = 1; i < sound.Frames(); ++i) {
    const int16_t before = samples[static_cast<size_t>((i - 1) * sound.Channels())];
    if (before < 0 && samples[static_cast<size_t>(i * sound.Channels())] >= 0) rising.push_back(i);
  }
  return rising.size() < 2 ? 0.0 : static_cast<double>(rising.back() - rising.front()) / (rising.size() - 1);
}

TEST_F(SoundLoadingTest, OggFileGivesASoundOfItsRateAndShape) {
  struct Case {
    int sampleRate;
    int channels;
  };
  for (const Case c : {Case{22050, 1}, Case{44100, 2}}) {
    SCOPED_TRACE(c.channels);
    const Bytes file = OggEncoder(c.sampleRate, c.channels).Encode(Sine(4410, 49, c.channels));
    ASSERT_FALSE(file.empty());
    const c_Sound* sound = LoadSoundFile(Write("tone.OGG", file));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->SampleRate(), c.sampleRate);
    EXPECT_EQ(sound->Channels(), c.channels);
    EXPECT_EQ(sound->Frames(), 4410);
    EXPECT_NEAR(LeftPeriod(*sound), 49.0, 0.05);
    if (c.channels == 2) {
      for (int i = 0; i < sound->Frames(); ++i) ASSERT_LT(std::abs(sound->Samples()[2 * i + 1]), 400) << i;
    }
  }
}

TEST_F(SoundLoadingTest, ExtensionCaseIsIgnored) {
  EXPECT_NE(LoadSoundFile(Write("TONE.WAV", kStereo8)), nullptr);
  EXPECT_NE(LoadSoundFile(Write("tone.Wav", kStereo8)), nullptr);
}

TEST_F(SoundLoadingTest, EveryCallLoadsANewSound) {
  const String path = Write("tone.wav", kStereo8);
  const c_Sound* first = LoadSoundFile(path);
  const c_Sound* second = LoadSoundFile(path);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
}

TEST_F(SoundLoadingTest, GivesNullSilentlyForWhatItCannotLoad) {
  const std::vector<String> paths = {
      Write("tone.wave", kStereo8),
      Write("tone.txt", kStereo8),
      Write("tone", kStereo8),
      Write("wav", kStereo8),
      PathOf("absent.wav"),
      Write("noise.wav", {1, 2, 3, 4, 5}),
      Write("noise.ogg", {1, 2, 3, 4}),
      Write("wav.ogg", kStereo8),
      Write("empty.wav", {}),
      Write("three.ogg", OggEncoder(22050, 3).Encode(Sine(441, 49, 3))),
  };
  std::filesystem::create_directory(folder_.Path() / "folder.wav");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (const String& path : paths) EXPECT_EQ(LoadSoundFile(path), nullptr) << path.ToBytes();
  EXPECT_EQ(LoadSoundFile(PathOf("folder.wav")), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
