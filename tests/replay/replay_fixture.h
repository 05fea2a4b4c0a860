#pragma once
// What the replay's tests share: a temporary folder for song files, a log of
// the channel calls, a new player's song state, and a fixture holding a rooted player.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/zorv_play.h"
#include "song_builder.h"
#include "support/sound_calls.h"
#include "support/temp_folder.h"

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
    const std::vector<std::string> lines =
        DescribeSoundCalls(calls_, [&player](const c_Sound* sound) { return WaveName(player, sound); });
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

// The song part of a new player: no rows, speed 4, tables of zeros and
// empty names (what a failed load leaves as well).
inline void ExpectNewSongState(const c_zorvPlay& p) {
  for (int b = 0; b < 16; ++b) EXPECT_EQ(StringLength(p.column[b]), 0) << b;
  EXPECT_EQ(p.songRows, 32);
  EXPECT_EQ(p.speed, 4);
  ASSERT_EQ(p.order->Length(), 256);
  for (int i = 0; i < 256; ++i) EXPECT_EQ((*p.order)[i], 0) << i;
  ASSERT_EQ(p.instruments->Length(), 255);
  for (int i = 0; i < 255; ++i) EXPECT_EQ((*p.instruments)[i], 0) << i;
  ASSERT_EQ(p.instrumentNames->Length(), 32);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(StringLength((*p.instrumentNames)[i]), 0) << i;
}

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
