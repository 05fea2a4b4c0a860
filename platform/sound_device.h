#pragma once
// The frame loop's side of sound: the audio device of the program.

// Opens the default OpenAL device; without one the program runs silent and
// the failure is one line on standard output.
void UseOpenAlSoundDevice();
void CloseSoundDevice();
