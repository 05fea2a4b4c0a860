#pragma once
// What the replay's tests share: a temporary folder for song files, a log of
// the channel calls, and a fixture holding a rooted player.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound_recording.h"
#include "replay/zorv_play.h"
#include "song_builder.h"
#include "support/temp_folder.h"

// The shortest text that reads back as the same float: "0.9" is exactly 0.9f.
inline std::string FloatText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Records every channel call while it lives.
class SoundLog {
 public:
  SoundLog() { RecordSoundCalls(&calls_); }
  ~SoundLog() { RecordSoundCalls(nullptr); }
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  // The calls so far as lines, and the log emptied: "gain 1 0.9", "pitch 5 1.125",
  // "halt 5", "play 1 w3 1" (the sound's entry in the player's wave, or "null").
  std::vector<std::string> TakeLines(const c_zorvPlay& player) {
    std::vector<std::string> lines;
    for (const SoundCall& call : calls_) {
      const std::string channel = std::to_string(call.channel);
      switch (call.kind) {
        case SoundCall::Kind::kGain:
          lines.push_back("gain " + channel + " " + FloatText(call.value));
          break;
        case SoundCall::Kind::kPitch:
          lines.push_back("pitch " + channel + " " + FloatText(call.value));
          break;
        case SoundCall::Kind::kHalt:
          lines.push_back("halt " + channel);
          break;
        case SoundCall::Kind::kPlay:
          lines.push_back("play " + channel + " " + WaveName(player, call.sound) + " " + std::to_string(call.flags));
          break;
      }
    }
    calls_.clear();
    return lines;
  }
  std::vector<SoundCall> Take() {
    std::vector<SoundCall> taken;
    taken.swap(calls_);
    return taken;
  }

 private:
  static std::string WaveName(const c_zorvPlay& player, const c_Sound* sound) {
    if (!sound) return "null";
    for (int w = 0; w < 8; ++w) {
      if (player.wave[w] == sound) return "w" + std::to_string(w);
    }
    return "other";
  }
  std::vector<SoundCall> calls_;
};

class ReplayTest : public testing::Test {
 protected:
  // Loads the song from a one-byte-per-character file and gives the player
  // eight sounds of its own, so that plays name their wave entry whatever the
  // data folder holds.
  void Load(const SongBuilder& song) {
    EXPECT_TRUE(StringsEqual(player->LoadSong(MakeString(folder.Write("song.dat", SingleByteFile(song.Units())))),
                             MakeString("File Loaded...")));
    for (c_Sound*& sound : player->wave) sound = AllocateObject<c_Sound>(22050, 1, std::vector<int16_t>(64));
  }
  // Runs ticks and returns the lines of the last one.
  std::vector<std::string> Tick(int ticks = 1) {
    for (int t = 0; t < ticks; ++t) {
      log.TakeLines(*player);
      player->PlayTick();
    }
    return log.TakeLines(*player);
  }

  TempFolder folder;
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  SoundLog log;
};
