#include <climits>

#include "replay/column_codes.h"
#include "replay/instrument_values.h"
#include "replay/note_rate.h"
#include "replay/zorv_play.h"

namespace {

// The arpeggio and detune counters only ever match values far below INT_MAX
// (at most 3 x 65535), so stopping there keeps every result and avoids overflow
// on a note held for years.
int CountUp(int counter) { return counter < INT_MAX ? counter + 1 : counter; }

}  // namespace

// Every stage handles voices 0 to 3 before the next begins, so all envelopes
// are done before the first gain is set and all gains before the first rate.
void c_zorvPlay::StepTick() {
  const Array<int>& table = *instruments;
  auto value = [&](int v, InstrumentValue j) { return table[kInstrumentValues * curInstrument[v] + j]; };

  for (int v = 0; v < kVoices; ++v) {
    // 0.1 / 0 is +inf under IEEE: a decay time of 0 silences the voice at once.
    if (decay[v] < 1.0f) decay[v] = decay[v] + 0.1f / static_cast<float>(value(v, instDecayTime));
    if (volume[v] - decay[v] < 0.0f) {
      volume[v] = 0.0f;
      decay[v] = 0.0f;
    }
  }
  for (int v = 0; v < kVoices; ++v) {
    const float gain = volume[v] - decay[v];
    SetChannelGain(v + 1, gain);
    SetChannelGain(v + 5, gain);
  }
  for (int v = 0; v < kVoices; ++v) {
    if (value(v, instPitchDrop) != 0) pitchDrop[v] = decay[v];
  }
  for (int v = 0; v < kVoices; ++v) arpStep[v] = value(v, instArpStep);
  for (int v = 0; v < kVoices; ++v) {
    const long long c = arpCounter[v];
    const long long s = arpStep[v];
    const int depth = value(v, instModulation) % 16;
    if (c == 0) arpOffset[v] = 0.0f;
    if (c == s) arpOffset[v] = (static_cast<float>(value(v, instArpNote2)) / 15.0f) * static_cast<float>(depth);
    if (c == 2 * s) arpOffset[v] = (static_cast<float>(value(v, instArpNote3)) / 15.0f) * static_cast<float>(depth);
    arpCounter[v] = c + 1 == 3 * s ? 0 : CountUp(arpCounter[v]);
  }
  for (int v = 0; v < kVoices; ++v) {
    const int period = 3 * (value(v, instModulation) / 16);
    const int half = period / 2;
    detunePeriod[v] = period;
    detuneCounter[v] = CountUp(detuneCounter[v]);
    const int k = detuneCounter[v];
    if (k < half) detuneSign[v] = 1;
    if (k > half) detuneSign[v] = -1;
    if (k == period) detuneCounter[v] = 0;
    if (period == 0) detuneSign[v] = 1;
  }
  for (int v = 0; v < kVoices; ++v) {
    if (lastRowNote[v] == static_cast<float>(slideDown)) {
      slide[v] = slide[v] - (volume[v] * 8.0f) * 0.005f;
    } else if (lastRowNote[v] == static_cast<float>(slideUp)) {
      slide[v] = (volume[v] * 8.0f) * 0.005f + slide[v];
    }
  }
  for (int v = 0; v < kVoices; ++v) {
    const float exponent = ((playNote[v] - 24.0f) + static_cast<float>(curOctave[v] * 12)) + arpOffset[v];
    const float rate = NoteRate(exponent);
    const float drop = static_cast<float>(value(v, instPitchDrop)) * pitchDrop[v];
    const float rateFirst = (rate + slide[v]) - drop;
    const float rateSecond = ((detune[v] / 800.0f) * static_cast<float>(detuneSign[v]) + (rate + slide[v])) - drop;
    SetChannelPitch(v + 1, rateFirst);
    SetChannelPitch(v + 5, rateSecond);
  }
  ++tickCounter;
}
