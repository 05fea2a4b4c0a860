// LoadSong of a song with 8 stored patterns and of a missing song, against
// merely reading the same nine files (eight samples and the song) into memory:
// what the loader adds to the file reading it cannot avoid.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "replay/song_format.h"
#include "replay/zorv_play.h"

namespace {

const char* const kWaveFiles[8] = {"wav/ramp_64.wav", "wav/ramp_b_64.wav", "wav/ramp_c_64.wav", "wav/saw_64.wav",
                                   "wav/fx2b.wav",    "wav/tri_64.wav",    "wav/hnoise.wav",    "wav/zero_64.wav"};

// A complete song of 8 patterns, every row holding a note on every voice.
std::string WriteSong() {
  const int patterns = 8;
  std::string text = "tune";
  text += static_cast<char>(8);
  text += static_cast<char>(4);
  text += static_cast<char>(patterns);
  const std::string notes = std::string(kNoteKeys) + kEmptyNoteSign + kNoteOffSign + kSlideDownSign + kSlideUpSign;
  for (int b = 0; b < kColumnBlocks; ++b) {
    for (int r = 0; r < ColumnBlockLength(patterns); ++r) {
      text += b < kVoices ? notes[r % notes.size()] : "0123456789abcdef"[r % 16];
    }
  }
  for (int i = 0; i < kOrderEntries; ++i) text += static_cast<char>(i % patterns);
  for (int i = 0; i < kInstrumentTableLength; ++i) text += static_cast<char>(i % 16);
  text.append(kNamedInstruments * kNameLength, ' ');
  const std::string path = (std::filesystem::temp_directory_path() / "bench_load_song.dat").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const std::string& SongPath() {
  static const std::string path = WriteSong();
  return path;
}

// The loader alone: the dropped player is collected outside the timing.
void LoadSongInto(benchmark::State& state, const String& path) {
  Root<c_zorvPlay> current;
  for (auto _ : state) {
    current = AllocateObject<c_zorvPlay>();
    benchmark::DoNotOptimize(current->LoadSong(path));
    state.PauseTiming();
    CollectUnreachable();
    state.ResumeTiming();
  }
}

void BM_LoadSongOf8Patterns(benchmark::State& state) { LoadSongInto(state, MakeString(SongPath())); }
BENCHMARK(BM_LoadSongOf8Patterns);

void BM_LoadMissingSong(benchmark::State& state) { LoadSongInto(state, MakeString("/nonexistent/song.dat")); }
BENCHMARK(BM_LoadMissingSong);

// What a song choice costs the intro: the new player replaces the current one
// and the collection after the update frees the dropped one, returning its
// memory to the system.
void BM_LoadSongAndCollectTheDroppedPlayer(benchmark::State& state) {
  const String path = MakeString(SongPath());
  Root<c_zorvPlay> current;
  for (auto _ : state) {
    current = AllocateObject<c_zorvPlay>();
    benchmark::DoNotOptimize(current->LoadSong(path));
    CollectUnreachable();
  }
}
BENCHMARK(BM_LoadSongAndCollectTheDroppedPlayer);

void BM_ReadTheNineFiles(benchmark::State& state) {
  std::vector<std::string> paths;
  for (const char* name : kWaveFiles) paths.push_back(ResolveDataPath(MakeString(name)));
  paths.push_back(SongPath());
  std::vector<unsigned char> bytes;
  for (auto _ : state) {
    for (const std::string& path : paths) {
      ReadFileBytes(path, bytes);
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}
BENCHMARK(BM_ReadTheNineFiles);

}  // namespace
