#pragma once
// The song player: one object that loads a four-voice tracker song and plays
// it on sound channels 1 to 8, one tick per call.
//
//   Root<c_zorvPlay> player = AllocateObject<c_zorvPlay>();
//   player->LoadSong(MakeString("songs/neonrise.dat"));  // samples and song text
//   player->PlayTick();      // once per application update, 51 times a second
//   player->RestartSong();   // rewind; the voices keep their sounds and envelopes
//
// Glossary:
//   tick      one call of PlayTick. Every tick sets the gain, then the rate, of
//             channels 1, 5, 2, 6, 3, 7, 4, 8.
//   row       one line of the song: per voice a note, a volume digit, an
//             instrument digit and an octave digit. A row is read every `speed`
//             ticks; a new or restarted player reads its first on tick speed + 1.
//   pattern   32 rows. Row r of pattern p is character 32p + r of each column.
//   position  an entry of the order list `order`, naming the pattern to play;
//             the song has songRows / 32 positions and loops after the last.
//   voice     v = 0 to 3, sounding on channel v + 1 (soundA) and channel v + 5
//             (soundB, detuned by detune / 800 of rate).
//
// Ownership: the player is a collected object; it owns its arrays and holds its
// sounds as references. A dropped player is not stopped: its channels sound on
// until another player sets them. Nothing here fails or reports: a missing song
// file gives "Loading Failed!" and a silent song, a missing sample a null wave.
//
// Row work lives in row_step.cpp, tick work in tick_step.cpp, the song file's
// layout in song_format.h, its loading in song_loader.cpp and the column
// characters in column_codes.cpp.

#include "platform/runtime/array.h"
#include "platform/runtime/object.h"
#include "platform/runtime/string.h"
#include "platform/sound/sound_channels.h"
#include "replay/song_format.h"

class c_zorvPlay : public Object {
 public:
  c_zorvPlay();
  void MarkReferences() const override;

  // Loads the eight waveform samples, then the song text at path (relative
  // paths are in the data folder). "File Loaded..." or, for an empty or
  // missing file, "Loading Failed!" with the song state left as constructed.
  String LoadSong(const String& path);
  // The row step when tickCounter has reached speed, then the tick step.
  void PlayTick();
  // Halts (note off), retunes and restarts one voice's two channels, channel and channel + 4.
  void TriggerVoice(c_Sound* soundFirst, int note, int channel, int loopFlag, c_Sound* soundSecond, float detuneAmount,
                    int volumeDigit, float pitchOffset, int octave);
  // The note code (0 to 28, 127 to 130 or 255) of the character at index.
  int ParseNote(const String& text, int index) const;
  // A volume or instrument digit: 0 to 15 for one character.
  int ParseHexDigit(const String& text) const;
  // Halts channels 1 to 8, whichever player last played on them.
  void StopVoices();
  // StopVoices, then back to tick 0 of row 0 of pattern 0 at position 0.
  void RestartSong();

  c_Sound* wave[8];
  String column[kColumnBlocks];  // block ColumnBlock(field, voice) of the song file
  int songRows;                  // positions times 32
  int speed;                     // ticks per row
  Array<int>* order;             // 256 pattern numbers
  Array<int>* instruments;       // value j of instrument k at 8k + j
  Array<String>* instrumentNames;
  int tickCounter;
  int row;
  int patternBase;  // pattern number times 32
  float rowNote[kVoices];
  float lastRowNote[kVoices];
  float playNote[kVoices];
  float arpOffset[kVoices];
  float slide[kVoices];
  int arpCounter[kVoices];
  int detuneCounter[kVoices];
  float decay[kVoices];
  int rowInstrument[kVoices];
  float masterVolume[kVoices];
  float volume[kVoices];
  int rowOctave[kVoices];
  c_Sound* soundA[kVoices];
  c_Sound* soundB[kVoices];
  float detune[kVoices];
  int curInstrument[kVoices];
  int curOctave[kVoices];
  int songPos;
  float pitchDrop[kVoices];
  int arpStep[kVoices];
  int detunePeriod[kVoices];
  int detuneSign[kVoices];

 private:
  void StepRow();
  void StepTick();
};
