/*
 * Drives the intro's update with counted key hits and checks what it does to the song player, a
 * global that each update ticks. A twin player loaded from the same file and ticked alongside
 * gives the expected sound calls and voice state. Root handles keep the old and twin players alive
 * across collections. Live object counts show how many players an update made or a collection
 * freed. Song keys pick songTable entries by their offset from F1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "intro/intro_state.h"
#include "intro/song_table.h"
#include "intro_fixture.h"
#include "platform/app/key_hits.h"
#include "replay/zorv_play.h"
#include "support/sound_calls.h"

namespace {

// SongOfKey relies on F1 to F12 being the consecutive codes 112 to 123: F3, 114, picks
// songTable[2].
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
constexpr int kF5 = 116;
constexpr int kF12 = 123;
constexpr int kEnter = 13;

// Ticks a player directly, outside any update, and returns only that tick's sound calls.
std::vector<SoundCall> RecordTick(c_zorvPlay& player) {
  std::vector<SoundCall> calls;
  RecordSoundCalls(&calls);
  player.PlayTick();
  RecordSoundCalls(nullptr);
  return calls;
}

// Every caller holds the result in a Root.
c_zorvPlay* LoadedPlayer(const char* file) {
  c_zorvPlay* loaded = AllocateObject<c_zorvPlay>();
  loaded->LoadSong(MakeString(file));
  return loaded;
}

// Rows, speed and the 16 columns together tell which song a player loaded.
void ExpectSameSong(const c_zorvPlay& actual, const c_zorvPlay& expected) {
  EXPECT_EQ(actual.songRows, expected.songRows);
  EXPECT_EQ(actual.speed, expected.speed);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(StringsEqual(actual.column[i], expected.column[i])) << "column " << i;
}

const SongEntry& SongOfKey(int keyCode) { return songTable[keyCode - kF1]; }

using UpdateTest = IntroTest;

TEST_F(UpdateTest, ScrollerWrapsOnlyOnceBelowTheTextsLength) {
  const struct {
    const char* text;  // null: the scroll text of Create
    int lowest;
    int updatesToWrap;
  } cases[] = {
      {nullptr, -3976, 1155},  // 221 characters: -3978 lies between two steps
      {"ab", -36, 170},        // -36 is exactly -18 times the length: no wrap yet
      {"", 0, 161},
  };
  // scrollX falls by 4 from 640 each update and returns to 640 instead of going below -18 L. With
  // L = 2 it reaches -36 after 169 updates, and the 170th wraps. With L = 221 the bound is -3978:
  // -3976 comes after 1154 updates and the next would pass it.
  for (const auto& scroll : cases) {
    SCOPED_TRACE(scroll.text ? scroll.text : "scroll text of Create");
    ResetIntroState();
    Create();
    if (scroll.text) scrollText = MakeString(scroll.text);
    int lowest = scrollX;
    int updates = 0;
    do {
      App().Update();
      ++updates;
      lowest = std::min(lowest, scrollX);
    } while (scrollX != 640 && updates < 2000);
    EXPECT_EQ(updates, scroll.updatesToWrap);
    EXPECT_EQ(lowest, scroll.lowest);
  }
}

TEST_F(UpdateTest, ASongKeyTicksTheOldPlayerThenReplacesIt) {
  Create();
  Root<c_zorvPlay> old = player.get();
  Root<c_zorvPlay> twin = LoadedPlayer(songTable[0].file);
  // The update ticks the current player once, so ticking the twin once keeps the two in step.
  RecordUpdate();
  RecordTick(*twin);

  const std::vector<SoundCall> update = RecordUpdate({kF3});
  EXPECT_EQ(DescribeSoundCalls(update), DescribeSoundCalls(RecordTick(*twin)))
      << "the update holds the old player's tick and no other";
  EXPECT_EQ(old->tickCounter, twin->tickCounter);

  ASSERT_NE(player.get(), old.get());
  EXPECT_EQ(songTitle.ToBytes(), SongOfKey(kF3).title);
  EXPECT_EQ(player->tickCounter, 0);
  Root<c_zorvPlay> reference = LoadedPlayer(SongOfKey(kF3).file);
  ExpectSameSong(*player, *reference);

  // The new player's first tick mutes all eight channels.
  const std::vector<SoundCall> next = RecordUpdate();
  int gains = 0;
  for (const SoundCall& call : next) {
    if (call.kind != SoundCall::Kind::kGain) continue;
    ++gains;
    EXPECT_EQ(call.value, 0.0f) << "channel " << call.channel;
  }
  EXPECT_EQ(gains, 8);
}

TEST_F(UpdateTest, SongKeysActOnceEachInKeyOrder) {
  const struct {
    std::vector<int> hits;
    int playersMade;
    int current;
  } cases[] = {
      {{kF3}, 1, kF3},
      {{kF3, kF3}, 1, kF3},
      {{kF5, kF2}, 2, kF5},
      {{kF12, kF1}, 2, kF12},
  };
  // A player's object count is measured once from a rooted sample, whose Root is dropped before
  // the cases.
  int objectsPerPlayer = 0;
  {
    const int before = LiveObjectCount();
    Root<c_zorvPlay> sample = LoadedPlayer(songTable[0].file);
    objectsPerPlayer = LiveObjectCount() - before;
  }
  // Each song key acts once, however often it is hit. Keys act in ascending code order, whatever
  // the order of the hits, so the highest code ends as current; two distinct keys make two
  // players.
  for (const auto& keys : cases) {
    SCOPED_TRACE("hits of " + std::to_string(keys.hits.size()) + " keys, first " + std::to_string(keys.hits[0]));
    ResetIntroState();
    Create();
    CollectUnreachable();
    const int before = LiveObjectCount();
    for (const int key : keys.hits) CountKeyHit(key);
    App().Update();
    ClearKeyHits();
    // No collection follows App().Update here, so every player the keys made is still counted.
    EXPECT_EQ(LiveObjectCount() - before, keys.playersMade * objectsPerPlayer);
    EXPECT_EQ(songTitle.ToBytes(), SongOfKey(keys.current).title);
    Root<c_zorvPlay> reference = LoadedPlayer(SongOfKey(keys.current).file);
    ExpectSameSong(*player, *reference);
  }
}

std::vector<int> HaltedChannels(const std::vector<SoundCall>& calls) {
  std::vector<int> channels;
  for (const SoundCall& call : calls) {
    if (call.kind == SoundCall::Kind::kHalt) channels.push_back(call.channel);
  }
  // Sorting makes the check independent of the order of the halts.
  std::sort(channels.begin(), channels.end());
  return channels;
}

// The update's calls: the current player's tick as the twin made it, then only
// the halts of channels 1 to 8.
void ExpectTickThenHalts(const std::vector<SoundCall>& update, const std::vector<SoundCall>& tick) {
  // Exactly eight calls beyond the tick, each a halt of one of channels 1 to 8.
  ASSERT_EQ(update.size(), tick.size() + 8);
  EXPECT_EQ(DescribeSoundCalls({update.begin(), update.begin() + tick.size()}), DescribeSoundCalls(tick));
  const std::vector<SoundCall> halts(update.begin() + tick.size(), update.end());
  EXPECT_EQ(HaltedChannels(halts), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UpdateTest, EnterWithASongKeyRestartsTheNewPlayerAndHaltsTheChannelsAtOnce) {
  Create();
  Root<c_zorvPlay> old = player.get();
  Root<c_zorvPlay> twin = LoadedPlayer(songTable[0].file);
  // The first update ticks the current player, so the twin's first tick is what that update must
  // give before its halts.
  const std::vector<SoundCall> oldTick = RecordTick(*twin);

  ExpectTickThenHalts(RecordUpdate({kEnter, kF3}), oldTick);
  EXPECT_EQ(songTitle.ToBytes(), SongOfKey(kF3).title);
  EXPECT_EQ(player->tickCounter, 0);
  EXPECT_EQ(old->tickCounter, twin->tickCounter) << "the dropped player is not the one restarted";
}

TEST_F(UpdateTest, EnterAloneRewindsTheCurrentPlayerAndKeepsItsVoices) {
  Create();
  Root<c_zorvPlay> current = player.get();
  Root<c_zorvPlay> twin = LoadedPlayer(songTable[0].file);
  // Far enough for the first rows to have set the voices.
  for (int i = 0; i < 40; ++i) {
    RecordUpdate();
    RecordTick(*twin);
  }
  // The twin's next tick is what the Enter update must make before it rewinds.
  const std::vector<SoundCall> tick = RecordTick(*twin);

  ExpectTickThenHalts(RecordUpdate({kEnter}), tick);
  EXPECT_EQ(player.get(), current.get());

  // The rewind zeroes the position counters but leaves each voice as that tick set it, so the
  // voices match the twin's.
  EXPECT_EQ(player->tickCounter, 0);
  EXPECT_EQ(player->songPos, 0);
  EXPECT_EQ(player->patternBase, 0);
  EXPECT_EQ(player->row, 0);
  for (int v = 0; v < kVoices; ++v) {
    SCOPED_TRACE("voice " + std::to_string(v));
    EXPECT_EQ(player->volume[v], twin->volume[v]);
    EXPECT_EQ(player->decay[v], twin->decay[v]);
    EXPECT_EQ(player->playNote[v], twin->playNote[v]);
    EXPECT_EQ(player->curInstrument[v], twin->curInstrument[v]);
    EXPECT_EQ(player->curOctave[v], twin->curOctave[v]);
    EXPECT_EQ(player->detune[v], twin->detune[v]);
    EXPECT_EQ(player->soundA[v] != nullptr, twin->soundA[v] != nullptr);
  }
  // Enter alone keeps the current song and its title.
  EXPECT_EQ(songTitle.ToBytes(), songTable[0].title);
}

TEST_F(UpdateTest, ADroppedPlayerIsCollectedWithoutTouchingItsChannels) {
  Create();
  CollectUnreachable();
  const int withOnePlayer = LiveObjectCount();
  // The update without the pass's collection, so that the collection's own
  // calls can be recorded apart.
  CountKeyHit(kF3);
  App().Update();
  ClearKeyHits();
  // More live objects than before: the new player exists, and the old one is not yet collected.
  ASSERT_GT(LiveObjectCount(), withOnePlayer);

  std::vector<SoundCall> calls;
  RecordSoundCalls(&calls);
  CollectUnreachable();
  RecordSoundCalls(nullptr);

  // The old player was ticked once, too early for a row, so nothing of it
  // plays and all of it goes: one player's worth of objects is left.
  EXPECT_EQ(LiveObjectCount(), withOnePlayer);
  EXPECT_TRUE(calls.empty()) << testing::PrintToString(DescribeSoundCalls(calls));
}

}  // namespace
