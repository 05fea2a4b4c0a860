#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "intro/song_table.h"
#include "platform/app/key_hits.h"
#include "replay/zorv_play.h"

namespace {
constexpr int kEnterKey = 13;
}

int c_MyApp::Update() {
  // The music ticks before the keys are read, so a replaced player still gets
  // its tick in the update that replaces it.
  player->PlayTick();

  scrollX = scrollX - 4;
  if (scrollX < -18 * StringLength(scrollText)) scrollX = 640;

  // Keys are taken in F1 to F12 order, so the highest key pressed stays current;
  // the dropped player is not stopped, the new one silences its channels.
  for (const SongEntry& song : songTable) {
    if (KeyHitCount(song.keyCode) != 0) {
      c_zorvPlay* chosen = AllocateObject<c_zorvPlay>();
      player = chosen;
      chosen->LoadSong(MakeString(song.file));
      songTitle = MakeString(song.title);
    }
  }

  if (KeyHitCount(kEnterKey) != 0) player->RestartSong();
  return 0;
}
