/*
 * Renders a song offline. It opens the loopback device at the given rate and loads the song into a
 * new player. It then alternates one PlayTick with rendering that tick's frames into a local
 * buffer, which replaces mix only once every frame is done.
 */
#include "song_render.h"

#include <algorithm>

#include "platform/backends/sound_device.h"
#include "platform/runtime/object.h"
#include "replay/zorv_play.h"

RenderResult RenderSong(const String& path, int sampleRate, int frameCount, std::vector<int16_t>& mix) {
  if (!UseLoopbackSoundDevice(sampleRate)) return RenderResult::kNoLoopbackDevice;
  Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
  // The player itself only says whether the text was empty.
  if (!StringsEqual(player->LoadSong(path), MakeString("File Loaded..."))) return RenderResult::kNoSong;
  std::vector<int16_t> frames(2 * static_cast<size_t>(frameCount));
  int done = 0;
  for (int64_t tick = 0; done < frameCount; ++tick) {
    player->PlayTick();
    // The end frame is computed from the tick count rather than summed, so rounding never
    // accumulates: at 44100 Hz, tick 0 ends at 864 and tick 1 at 1729.
    const int tickEnd = static_cast<int>((tick + 1) * sampleRate / kTicksPerSecond);
    // The last tick is cut short at frameCount.
    const int count = std::min(tickEnd, frameCount) - done;
    RenderLoopback(frames.data() + 2 * static_cast<size_t>(done), count);
    done += count;
  }
  mix = std::move(frames);
  return RenderResult::kRendered;
}
