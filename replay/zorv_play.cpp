/*
 * Gives a new player its starting state, reports the collected objects it refers to, and rewinds
 * playback.
 */
#include "replay/zorv_play.h"

// Until LoadSong runs, the song is one position long and the speed is 4 ticks per row.
c_zorvPlay::c_zorvPlay()
    : wave{},
      songRows(32),
      speed(4),
      order(MakeIntArray(256)),
      instruments(MakeIntArray(255)),
      instrumentNames(MakeStringArray(32)),
      tickCounter(0),
      row(0),
      patternBase(0),
      rowNote{},
      lastRowNote{},
      playNote{},
      arpOffset{},
      slide{},
      arpCounter{},
      detuneCounter{},
      decay{},
      rowInstrument{},
      masterVolume{1.0f, 1.0f, 1.0f, 1.0f},
      volume{},
      rowOctave{},
      soundA{},
      soundB{},
      detune{},
      curInstrument{},
      curOctave{},
      songPos(0),
      pitchDrop{},
      arpStep{},
      detunePeriod{8, 8, 8, 8},
      detuneSign{} {}

// The waves and the per-voice soundA and soundB entries are marked so that the collector keeps the
// samples the voices use.
void c_zorvPlay::MarkReferences() const {
  for (const c_Sound* sound : wave) MarkReference(sound);
  MarkReference(order);
  MarkReference(instruments);
  MarkReference(instrumentNames);
  for (int v = 0; v < kVoices; ++v) {
    MarkReference(soundA[v]);
    MarkReference(soundB[v]);
  }
}

// 6 before 5 and 8 before 7: the halts are part of the recorded call order that traces compare.
void c_zorvPlay::StopVoices() {
  for (const int channel : {1, 2, 3, 4, 6, 5, 8, 7}) HaltChannel(channel);
}

// Voice state such as the envelopes, notes and sounds is left as it was.
void c_zorvPlay::RestartSong() {
  StopVoices();
  tickCounter = 0;
  songPos = 0;
  patternBase = 0;
  row = 0;
}
