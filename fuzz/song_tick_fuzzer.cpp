// A song file loaded into a player and played for a few hundred ticks, with a
// restart halfway, the channel calls recorded: every call names a channel of
// the player's eight and plays one of its own samples.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/sound_recording.h"
#include "replay/zorv_play.h"

namespace {

constexpr int kTicks = 300;

// The player reads songs from files: one per fuzzing process.
class SongFile {
 public:
  SongFile()
      : path_((std::filesystem::temp_directory_path() / ("song_tick_fuzzer." + std::to_string(getpid()) + ".dat"))
                  .string()) {}
  ~SongFile() { std::remove(path_.c_str()); }
  const std::string& Write(const unsigned char* data, size_t size) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    return path_;
  }

 private:
  std::string path_;
};

void CheckCalls(const std::vector<SoundCall>& calls, const c_zorvPlay& player) {
  for (const SoundCall& call : calls) {
    if (call.channel < 1 || call.channel > 8) std::abort();
    if (call.kind == SoundCall::Kind::kPlay && call.sound &&
        std::find(std::begin(player.wave), std::end(player.wave), call.sound) == std::end(player.wave)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static SongFile songFile;
  const std::string& path = songFile.Write(data, size);
  std::vector<SoundCall> calls;
  RecordSoundCalls(&calls);
  {
    Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
    player->LoadSong(MakeString(path));
    for (int tick = 1; tick <= kTicks; ++tick) {
      if (tick == kTicks / 2) player->RestartSong();
      player->PlayTick();
      CheckCalls(calls, *player);
      calls.clear();
    }
    player->StopVoices();
  }
  RecordSoundCalls(nullptr);
  CollectUnreachable();
  return 0;
}
