#pragma once
// The playback rate of a note: 1.0594631 (a float, widened) to the power of its
// semitones above the sample's own rate, in double, used as a float. Every build
// takes the same power (RaiseToPower), so rates agree bit for bit.

#include "platform/runtime/numeric.h"

inline float NoteRate(float semitones) {
  return static_cast<float>(RaiseToPower(static_cast<double>(1.0594631f), static_cast<double>(semitones)));
}
