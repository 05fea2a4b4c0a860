#pragma once
// Note codes and the reading of one row's character from a column.

#include "platform/runtime/string.h"

// Codes 0 to 28 are notes a semitone apart; these name the rest.
enum NoteCode : int {
  slideDown = 127,
  noteOff = 128,
  slideUp = 129,
  patternBreak = 130,
  noteEmpty = 255,
};

// The one-character slice at index; empty at or past the end. Units below 256
// come from the runtime's shared single-character strings, so this does not allocate.
String ColumnCharacter(const String& column, int index);
