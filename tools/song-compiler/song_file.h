#pragma once
// Lays a song source out as the bytes of a song file (replay/song_format.h),
// with "ZRV1" as its header characters.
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
