#pragma once
// An instrument is eight values: value j of instrument k is entry 8k + j of `instruments`.

enum InstrumentValue : int {
  instWaveform = 0,    // waveform pair 1 to 7 for the voice's two sounds
  instDetune = 1,      // the second sound's rate sits detune / 800 above the first's
  instPitchDrop = 2,   // both rates fall by this times the decay
  instModulation = 3,  // high nibble: detune alternation factor; low nibble: arpeggio depth
  instDecayTime = 4,   // the decay grows by 0.1 / this per tick
  instArpStep = 5,     // ticks per arpeggio note
  instArpNote2 = 6,    // second arpeggio note, in fifteenths of the depth
  instArpNote3 = 7,    // third arpeggio note, likewise
};

constexpr int kInstrumentValues = 8;
