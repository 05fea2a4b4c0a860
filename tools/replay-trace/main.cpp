// replay-trace SONGFILE TICKS [--restart-at N]
//
// Loads SONGFILE into a new player (the eight samples from the data folder
// beside this program) and runs TICKS ticks without a sound device, printing
// every channel call in order, "tick N" before the calls of tick N. With
// --restart-at N the song is restarted right before tick N, so the restart's
// halts follow that tick's line.
//
// Exit status: 0; 2 for wrong arguments (usage); 1 when the trace cannot be
// written, or when the song did not load: the trace of the unloaded player
// is still printed, and one line on standard error says why.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/sound_recording.h"
#include "replay/zorv_play.h"
#include "tools/input-file/input_file.h"
#include "tools/replay-trace/trace_lines.h"
#include "tools/trace-support/trace_numbers.h"
#include "tools/trace-support/trace_output.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: replay-trace SONGFILE TICKS [--restart-at N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int ticks = 0;
  int restartAt = 0;  // 0: no restart
  if (argc != 3 && argc != 5) return Usage();
  if (!ParseCount(argv[2], ticks)) return Usage();
  if (argc == 5 && (std::strcmp(argv[3], "--restart-at") != 0 || !ParseCount(argv[4], restartAt) || restartAt == 0)) {
    return Usage();
  }

  std::error_code error;
  const std::string song = std::filesystem::absolute(argv[1], error).string();
  if (error) return Usage();

  std::vector<SoundCall> calls;
  RecordSoundCalls(&calls);
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  const bool loaded = StringsEqual(player->LoadSong(MakeString(song)), MakeString("File Loaded..."));
  if (!loaded)
    std::fprintf(stderr, "%s: the song did not load: it %s\n", argv[1], NoTextReason(MakeString(song)).c_str());

  TraceOutput output;
  for (int tick = 1; tick <= ticks; ++tick) {
    AppendTickLine(output.Text(), tick);
    if (tick == restartAt) player->RestartSong();
    player->PlayTick();
    for (const SoundCall& call : calls) AppendSoundCall(output.Text(), call, *player);
    calls.clear();
    output.FlushWhenFull();
  }
  RecordSoundCalls(nullptr);
  return output.Finish("replay-trace") && loaded ? 0 : 1;
}
