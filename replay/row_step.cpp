#include "replay/column_codes.h"
#include "replay/instrument_values.h"
#include "replay/note_rate.h"
#include "replay/song_format.h"
#include "replay/zorv_play.h"

namespace {

struct WavePair {
  int first;
  int second;
};

// Indexed by instWaveform 1 to 7: the `wave` entries of soundA and soundB.
constexpr WavePair kWavePairs[8] = {{0, 0}, {1, 3}, {2, 3}, {0, 3}, {5, 7}, {1, 7}, {4, 7}, {6, 7}};

}  // namespace

void c_zorvPlay::PlayTick() {
  if (tickCounter == speed) StepRow();
  StepTick();
}

// Each stage handles all four voices before the next begins: the order of the
// channel calls depends on it.
void c_zorvPlay::StepRow() {
  const int i = patternBase + row;

  for (int v = 0; v < kVoices; ++v) {
    rowNote[v] = static_cast<float>(ParseNote(column[ColumnBlock(noteField, v)], i));
    if (rowNote[v] < 127.0f) {
      playNote[v] = rowNote[v];
      arpOffset[v] = 0.0f;
      slide[v] = 0.0f;
      arpCounter[v] = 0;
      detuneCounter[v] = 0;
      decay[v] = 0.0f;
    }
  }
  for (int v = 0; v < kVoices; ++v)
    rowInstrument[v] = ParseHexDigit(ColumnCharacter(column[ColumnBlock(instrumentField, v)], i));
  int volumeDigit[kVoices];
  for (int v = 0; v < kVoices; ++v) {
    volumeDigit[v] = ParseHexDigit(ColumnCharacter(column[ColumnBlock(volumeField, v)], i));
    if (volumeDigit[v] != 0) volume[v] = (static_cast<float>(volumeDigit[v]) * 0.125f) * masterVolume[v];
  }
  for (int v = 0; v < kVoices; ++v)
    rowOctave[v] = ParseInteger(ColumnCharacter(column[ColumnBlock(octaveField, v)], i));
  for (int v = 0; v < kVoices; ++v) {
    const int w = (*instruments)[kInstrumentValues * rowInstrument[v] + instWaveform];
    if (w >= 1 && w <= 7) {
      soundA[v] = wave[kWavePairs[w].first];
      soundB[v] = wave[kWavePairs[w].second];
    }
  }
  for (int v = 0; v < kVoices; ++v) {
    if (rowInstrument[v] != 0) {
      detune[v] = static_cast<float>((*instruments)[kInstrumentValues * rowInstrument[v] + instDetune]);
    }
  }
  for (int v = 0; v < kVoices; ++v) {
    if (volume[v] != 0.0f) {
      // rowNote is at most 255 and rowOctave 0 to 9, so the note number is a
      // small whole number, exact in float and within int.
      const int note = static_cast<int>((rowNote[v] - 24.0f) + static_cast<float>(12 * rowOctave[v]));
      TriggerVoice(soundA[v], note, v + 1, 1, soundB[v], detune[v], volumeDigit[v], 0.0f, rowOctave[v]);
    }
  }
  for (int v = 0; v < kVoices; ++v) {
    if (rowInstrument[v] != 0) {
      curInstrument[v] = rowInstrument[v];
      curOctave[v] = rowOctave[v];
    }
  }
  for (int v = 0; v < kVoices; ++v) lastRowNote[v] = rowNote[v];

  for (const float note : rowNote) {
    if (note == static_cast<float>(patternBreak)) row = kRowsPerPattern - 1;
  }
  ++row;
  if (row == kRowsPerPattern) {
    ++songPos;
    // A song of 0 or more than 256 positions would otherwise run past the order list.
    if (songPos == songRows / kRowsPerPattern || songPos >= order->Length()) songPos = 0;
    row = 0;
  }
  patternBase = (*order)[songPos] * kRowsPerPattern;
  tickCounter = 0;
}

void c_zorvPlay::TriggerVoice(c_Sound* soundFirst, int note, int channel, int loopFlag, c_Sound* soundSecond,
                              float detuneAmount, int volumeDigit, float pitchOffset, int octave) {
  // The note off code 128 in the row's octave lands exactly here.
  if (note == 12 * octave + 104) {
    HaltChannel(channel);
    HaltChannel(channel + 4);
  }
  if (note > kHighestPlayableNote) return;
  const float rate = NoteRate(static_cast<float>(note));
  SetChannelPitch(channel, rate + pitchOffset);
  SetChannelPitch(channel + 4, (pitchOffset + rate) + detuneAmount / 800.0f);
  if (volumeDigit <= 0) return;
  HaltChannel(channel);
  HaltChannel(channel + 4);
  PlayOnChannel(soundFirst, channel, loopFlag);
  PlayOnChannel(soundSecond, channel + 4, loopFlag);
}
