/*
 * Tests LoadSoundFile on real files that WavFile builds byte by byte, written into a fresh
 * temporary folder and passed as absolute String paths. Covers decoding an 8-bit stereo WAV,
 * refusing Ogg files, extension case, a new object for each call, and returning null with no
 * output for anything it cannot load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime/string.h"
#include "platform/sound/sound.h"
#include "support/temp_folder.h"
#include "wav_bytes.h"

namespace {

// Real files in a fresh temporary folder, named by absolute paths.
class SoundLoadingTest : public testing::Test {
 protected:
  // Converts the bytes to chars for TempFolder::Write and returns the written path as a String.
  String Write(const std::string& name, const Bytes& bytes) {
    return MakeString(folder_.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
  }
  String PathOf(const std::string& name) const { return MakeString(folder_.Path(name)); }

  TempFolder folder_;
};

// Tag 1, 2 channels, 11025 Hz, 8 bits: six data bytes make three stereo frames.
const Bytes kStereo8 = WavFile({1, 2, 11025, 8}, {128, 0, 255, 128, 1, 2});

TEST_F(SoundLoadingTest, WavFileGivesASoundOfItsRateAndShape) {
  const c_Sound* sound = LoadSoundFile(Write("tone.wav", kStereo8));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->SampleRate(), 11025);
  EXPECT_EQ(sound->Channels(), 2);
  EXPECT_EQ(sound->Frames(), 3);
  // Each unsigned 8-bit byte b becomes (b - 128) * 256, so 128 gives 0, 0 gives -32768 and 255
  // gives 32512.
  EXPECT_EQ(sound->Samples(), (std::vector<int16_t>{0, -32768, 32512, 0, -32512, -32256}));
}

TEST_F(SoundLoadingTest, OggFilesAreNotRead) {
  // Found by fuzzing: stb_vorbis freed a wild pointer on it.
  const std::string crafted = std::string(SOUND_FIXTURES) + "/crafted-246-bytes.ogg";
  // This makes sure the fixture exists, so a null result comes from refusing the file and not from
  // a missing path.
  ASSERT_TRUE(std::filesystem::is_regular_file(crafted));
  EXPECT_EQ(LoadSoundFile(MakeString(crafted)), nullptr);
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
  // The same path yields two distinct objects, so loads are not cached.
  EXPECT_NE(first, second);
}

TEST_F(SoundLoadingTest, GivesNullSilentlyForWhatItCannotLoad) {
  // Wrong or missing extensions, a missing file, garbage under .wav and .ogg names, valid WAV
  // bytes named .ogg, and an empty .wav must all give null.
  const std::vector<String> paths = {
      Write("tone.wave", kStereo8),     Write("tone.txt", kStereo8), Write("tone", kStereo8),
      Write("wav", kStereo8),           PathOf("absent.wav"),        Write("noise.wav", {1, 2, 3, 4, 5}),
      Write("noise.ogg", {1, 2, 3, 4}), Write("wav.ogg", kStereo8),  Write("empty.wav", {}),
  };
  std::filesystem::create_directory(folder_.Path() / "folder.wav");
  // Both streams are captured to show that failures print nothing.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (const String& path : paths) EXPECT_EQ(LoadSoundFile(path), nullptr) << path.ToBytes();
  EXPECT_EQ(LoadSoundFile(PathOf("folder.wav")), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
