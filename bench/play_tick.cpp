// One PlayTick of a playing song, with no sound device, with the channel calls
// recorded and with OpenAL (its loopback device, so no sound card is needed),
// against the bare work every tick must do: four powers and sixteen channel
// calls that go nowhere.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backends/sound_device.h"
#include "platform/runtime/numeric.h"
#include "platform/sound/sound_channels.h"
#include "platform/sound/sound_recording.h"
#include "replay/zorv_play.h"

namespace {

c_zorvPlay* LoadedPlayer() {
  c_zorvPlay* player = AllocateObject<c_zorvPlay>();
  player->LoadSong(MakeString("songs/neonrise.dat"));
  return player;
}

void BM_PlayTickWithoutDevice(benchmark::State& state) {
  Root<c_zorvPlay> player = LoadedPlayer();
  for (auto _ : state) player->PlayTick();
  player->StopVoices();
}
BENCHMARK(BM_PlayTickWithoutDevice);

void BM_PlayTickRecorded(benchmark::State& state) {
  Root<c_zorvPlay> player = LoadedPlayer();
  std::vector<SoundCall> calls;
  calls.reserve(64);
  RecordSoundCalls(&calls);
  for (auto _ : state) {
    player->PlayTick();
    calls.clear();
  }
  RecordSoundCalls(nullptr);
  player->StopVoices();
}
BENCHMARK(BM_PlayTickRecorded);

void BM_PlayTickOpenAlLoopback(benchmark::State& state) {
  if (!UseLoopbackSoundDevice(44100)) {
    state.SkipWithError("no OpenAL loopback device");
    return;
  }
  Root<c_zorvPlay> player = LoadedPlayer();
  for (auto _ : state) player->PlayTick();
  player->StopVoices();
  CloseSoundDevice();
}
BENCHMARK(BM_PlayTickOpenAlLoopback);

void FourPowersAndSixteenChannelCalls(benchmark::State& state) {
  for (auto _ : state) {
    for (int v = 0; v < 4; ++v) {
      benchmark::DoNotOptimize(RaiseToPower(static_cast<double>(1.0594631f), static_cast<double>(v - 24)));
    }
    for (int channel = 1; channel <= 8; ++channel) SetChannelGain(channel, 0.5f);
    for (int channel = 1; channel <= 8; ++channel) SetChannelPitch(channel, 1.0f);
  }
}

void BM_FourPowersAndSixteenChannelCalls(benchmark::State& state) { FourPowersAndSixteenChannelCalls(state); }
BENCHMARK(BM_FourPowersAndSixteenChannelCalls);

// The same on the loopback device: what OpenAL itself charges for the sixteen calls.
void BM_FourPowersAndSixteenChannelCallsOpenAlLoopback(benchmark::State& state) {
  if (!UseLoopbackSoundDevice(44100)) {
    state.SkipWithError("no OpenAL loopback device");
    return;
  }
  FourPowersAndSixteenChannelCalls(state);
  CloseSoundDevice();
}
BENCHMARK(BM_FourPowersAndSixteenChannelCallsOpenAlLoopback);

}  // namespace
