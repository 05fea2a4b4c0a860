#pragma once
// Key-hit counts: presses of a key since the previous update (auto-repeats
// are not presses). Key codes: F1 to F12 are 112 to 123, ENTER is 13.

int KeyHitCount(int keyCode);

// The frame loop's side: the window counts one press as it handles the
// event, and the passes clear all counts after each update.
void CountKeyHit(int keyCode);
void ClearKeyHits();
