#pragma once
// The twelve songs, one for each of F1 to F12. A song file is "songs/" + a
// stem of lower-case letters and digits + ".dat", in the data folder; titles
// use only the characters 32 to 122, all of which the small font draws.

struct SongEntry {
  int keyCode;       // F1 to F12: 112 to 123
  const char* file;  // relative to the data folder
  const char* title;
};

extern const SongEntry songTable[12];
