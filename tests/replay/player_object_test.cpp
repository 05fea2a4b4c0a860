/*
 * Checks a new player's fields, how the collector treats a player, and what StopVoices and
 * RestartSong do to the channels and to the song state. The first two tests allocate their own
 * rooted player. The StopAndRestart tests use the fixture's player, whose SoundLog turns channel
 * calls into lines such as "halt 5". They play a built song with Load and Tick before restarting
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(NewPlayer, HoldsTheInitialState) {
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  const c_zorvPlay& p = *player;
  for (int w = 0; w < 8; ++w) EXPECT_EQ(p.wave[w], nullptr) << w;
  ExpectNewSongState(p);
  EXPECT_EQ(p.tickCounter, 0);
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.patternBase, 0);
  EXPECT_EQ(p.songPos, 0);
  for (int v = 0; v < kVoices; ++v) {
    SCOPED_TRACE("voice " + std::to_string(v));
    for (const float value : {p.rowNote[v], p.lastRowNote[v], p.playNote[v], p.arpOffset[v], p.slide[v], p.decay[v],
                              p.volume[v], p.detune[v], p.pitchDrop[v]}) {
      EXPECT_EQ(value, 0.0f);
    }
    for (const int value : {p.arpCounter[v], p.detuneCounter[v], p.rowInstrument[v], p.rowOctave[v], p.curInstrument[v],
                            p.curOctave[v], p.arpStep[v], p.detuneSign[v]}) {
      EXPECT_EQ(value, 0);
    }
    // Master volume 1 and a detune period of 8 are the per-voice values checked here that do not
    // start at zero.
    EXPECT_EQ(p.masterVolume[v], 1.0f);
    EXPECT_EQ(p.detunePeriod[v], 8);
    EXPECT_EQ(p.soundA[v], nullptr);
    EXPECT_EQ(p.soundB[v], nullptr);
  }
}

// Dropping a player stops nothing: its channels sound on until another player sets them.
TEST(NewPlayer, KeepsItsArraysAndSoundsAliveAndIsCollectedWithoutChannelCalls) {
  // Collecting first keeps objects left by earlier tests out of the count in before.
  CollectUnreachable();
  const int before = LiveObjectCount();
  SoundLog log;
  {
    Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
    player->wave[7] = AllocateObject<c_Sound>(22050, 1, std::vector<int16_t>(64));
    player->soundA[0] = AllocateObject<c_Sound>(22050, 1, std::vector<int16_t>(64));
    player->soundB[3] = AllocateObject<c_Sound>(22050, 1, std::vector<int16_t>(64));
    CollectUnreachable();
    // The player, its three arrays and its three sounds.
    EXPECT_EQ(LiveObjectCount(), before + 7);
  }
  // With the root gone, one collection frees all seven objects, and the empty log shows that
  // freeing them made no halt or other channel call.
  CollectUnreachable();
  EXPECT_EQ(LiveObjectCount(), before);
  EXPECT_TRUE(log.Take().empty());
}

class StopAndRestart : public ReplayTest {};

TEST_F(StopAndRestart, StopVoicesHaltsTheEightChannelsInItsOrder) {
  player->StopVoices();
  // The halt order is fixed as 1 to 4, then 6, 5, 8, 7, and the whole sequence is compared.
  EXPECT_EQ(log.TakeLines(*player),
            (Lines{"halt 1", "halt 2", "halt 3", "halt 4", "halt 6", "halt 5", "halt 8", "halt 7"}));
}

TEST_F(StopAndRestart, RestartRewindsTheSongButKeepsTheVoices) {
  Load(SongBuilder(2)
           .Positions(2)
           .Order(0, 1)
           .Order(1, 0)
           .Instrument(1, {3, 40, 0, 0, 200, 0, 0, 0})
           .Row(0, 0, 0, u'i', u'8', u'1', u'2'));
  // At speed 4 rows are read on tick 5 and on every fourth tick after it, so 146 ticks make 36 row
  // steps, four past the 32 row steps of position 0.
  Tick(4 + 4 * 35 + 2);  // into position 1
  ASSERT_EQ(player->songPos, 1);
  const c_zorvPlay& p = *player;
  // Voice 0's state after its note, kept to show that the restart leaves the voices as they are.
  const float volume = p.volume[0], decay = p.decay[0], detune = p.detune[0];
  const c_Sound* soundA = p.soundA[0];
  const int curInstrument = p.curInstrument[0], curOctave = p.curOctave[0], arpCounter = p.arpCounter[0];

  player->RestartSong();

  EXPECT_EQ(log.TakeLines(*player),
            (Lines{"halt 1", "halt 2", "halt 3", "halt 4", "halt 6", "halt 5", "halt 8", "halt 7"}));
  EXPECT_EQ(p.tickCounter, 0);
  EXPECT_EQ(p.songPos, 0);
  EXPECT_EQ(p.patternBase, 0);
  EXPECT_EQ(p.row, 0);
  // Two positions of 32 rows each.
  EXPECT_EQ(p.songRows, 64);
  EXPECT_EQ(p.speed, 4);
  EXPECT_EQ(p.volume[0], volume);
  EXPECT_EQ(p.decay[0], decay);
  EXPECT_EQ(p.detune[0], detune);
  EXPECT_EQ(p.soundA[0], soundA);
  EXPECT_EQ(p.curInstrument[0], curInstrument);
  EXPECT_EQ(p.curOctave[0], curOctave);
  EXPECT_EQ(p.arpCounter[0], arpCounter);
}

}  // namespace
