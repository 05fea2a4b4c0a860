#pragma once
// The replay trace's line format, one call per line:
//   tick N            before the calls of tick N (from 1)
//   gain CH HEX       HEX: the float's bits as 8 lower-case hex digits (3f800000 is 1.0)
//   pitch CH HEX
//   play CH W FLAGS   W: the sound's entry 0 to 7 in the player's wave, or null
//   halt CH

#include <string>

#include "platform/sound/sound_recording.h"
#include "replay/zorv_play.h"

void AppendTickLine(std::string& text, int tick);
void AppendSoundCall(std::string& text, const SoundCall& call, const c_zorvPlay& player);
