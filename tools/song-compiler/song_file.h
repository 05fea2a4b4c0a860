#pragma once
// Lays a song source out as the bytes of a song file, as the replay's loader
// reads them: a 7-byte header ("ZRV1", positions, speed, stored patterns m),
// 16 column blocks of 32m rows, the 256-entry order list, 249 instrument
// values and 31 names of 21 characters: 1163 + 512m bytes in all.
//
//   std::string bytes = LayOutSongFile(ReadSongSource(text, file), file);
//
// Throws SongSourceError when the bytes would not read back one character per
// byte through the platform's text decoding (values of 128 and more that
// happen to form UTF-8).

#include <string>

#include "song_source.h"

std::string LayOutSongFile(const SongSource& song, const std::string& file);

// Reads the source and lays it out; throws SongSourceError.
std::string CompileSong(std::string_view text, const std::string& file);
