/*
 * Create for the intro: sets the update rate, turns the letter bitmaps and scroll text into
 * strings, loads the seven pictures and the two strip fonts, and starts the first table entry on a
 * new player. It fills the program-wide state that Update and Render read, so both rely on it
 * having run first.
 */
#include "intro/intro_state.h"
#include "intro/my_app.h"
#include "intro/song_table.h"
#include "platform/app/app.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/strip_font.h"
#include "replay/zorv_play.h"

namespace {

// The letters t, v and l, 6 x 6 places each, top row first, left column first.
constexpr const char* kLetterBits =
    "001000"
    "001000"
    "111110"
    "001000"
    "001000"
    "000110"

    "000000"
    "100001"
    "100001"
    "010010"
    "010010"
    "001100"

    "011000"
    "001000"
    "001000"
    "001000"
    "001000"
    "011100";

constexpr const char* kScrollText =
    "hi folks... this is a tarvolin intro for presenting a few demosongs for zorv-tracker ! YEAH... That is the REAL "
    "Replay ! i'm still here and doing my stuff, however. Greetings to the TARVOLINERS and the rest of the WORLD !";

}  // namespace

int c_MyApp::Create() {
  // Update ticks the player once per update, so 51 a second is also the rate at which the song
  // ticks.
  SetUpdateFrequency(51);
  letterBits = MakeString(kLetterBits);

  ballImage = LoadPicture(MakeString("ball.png"));
  ballShadowImage = LoadPicture(MakeString("ball_shadow.png"));
  scanlinesImage = LoadPicture(MakeString("scanlines.png"));
  cubeImage = LoadPicture(MakeString("cubetex.png"));
  starsImage = LoadPicture(MakeString("stars.png"));
  stars2Image = LoadPicture(MakeString("stars2.png"));
  backgroundImage = LoadPicture(MakeString("back.png"));

  smallFont = LoadFontStrip(MakeString("fonti.png"), 91, 32);
  bigFont = LoadFontStrip(MakeString("fonti_big.png"), 90, 32);
  // The small font is current from here on for every text draw that does not select another.
  SelectFont(smallFont);

  scrollText = MakeString(kScrollText);

  // Entry 0 (F1) plays from the start, and songTitle names it for the line DrawInfoTexts draws.
  const SongEntry& firstSong = songTable[0];
  player = AllocateObject<c_zorvPlay>();
  player->LoadSong(MakeString(firstSong.file));
  songTitle = MakeString(firstSong.title);

  // The scroller starts at x 640, the right edge of the 640-wide window; Update moves it left by 4
  // per update.
  scrollX = 640;
  return 0;
}
