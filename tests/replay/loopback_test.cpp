#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "replay_fixture.h"
#include "support/loopback_device.h"

namespace {

constexpr int kRate = 22050;
constexpr int kFramesPerTick = kRate / 51;

// The song's samples come from the data folder; OpenAL Soft mixes the eight
// channels into memory as it would to a sound card.
TEST(Loopback, SongSoundsFromItsFirstRowUntilItsNoteOff) {
  TempFolder folder;
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  LoopbackDevice device(kRate);
  ASSERT_TRUE(device.IsOpen());
  player->StopVoices();
  const std::u16string song = SongBuilder(1)
                                  .Instrument(1, {3, 40, 0, 0, 255, 0, 0, 0})
                                  .Row(0, 0, 0, u'i', u'8', u'1', u'1')
                                  .Row(0, 2, 0, u'<')
                                  .Units();
  ASSERT_TRUE(StringsEqual(player->LoadSong(MakeString(folder.Write("song.dat", SingleByteFile(song)))),
                           MakeString("File Loaded...")));

  // The loudest sample of each tick's share of the mix: rows on ticks 5, 9 and 13.
  std::vector<int> peaks;
  std::vector<int16_t> mix(2 * kFramesPerTick);
  for (int tick = 1; tick <= 16; ++tick) {
    player->PlayTick();
    RenderLoopback(mix.data(), kFramesPerTick);
    int peak = 0;
    for (const int16_t sample : mix) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    peaks.push_back(peak);
  }
  for (int tick = 1; tick <= 4; ++tick) EXPECT_EQ(peaks[tick - 1], 0) << "before the first row, tick " << tick;
  for (int tick = 5; tick <= 12; ++tick) EXPECT_GT(peaks[tick - 1], 1000) << "note playing, tick " << tick;
  for (int tick = 14; tick <= 16; ++tick) EXPECT_EQ(peaks[tick - 1], 0) << "after the note off, tick " << tick;
}

}  // namespace
