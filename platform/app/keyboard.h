#pragma once
// Key-hit counts: presses of a key since the previous update (auto-repeats
// are not presses). Key codes: F1 to F12 are 112 to 123, ENTER is 13.

int KeyHitCount(int keyCode);

// The frame loop's side: count one press, and clear all counts after an update.
void CountKeyHit(int keyCode);
void ClearKeyHits();

// The platform's code for a GLFW key (F1 to F12, either ENTER), or 0 for any other key.
int KeyCodeFromGlfw(int glfwKey);
