// The song compiler: a source either fails with its error or gives a song
// file of 1163 + 512m bytes that the text decoding reads back byte for byte.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "song_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::string song;
  try {
    song = CompileSong(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.song");
  } catch (const SongSourceError&) {
    return 0;
  }
  if (song.size() < 7) std::abort();
  const size_t storedPatterns = static_cast<unsigned char>(song[6]);
  if (song.size() != 1163 + 512 * storedPatterns) std::abort();
  const String text = DecodeText(song);
  if (static_cast<size_t>(StringLength(text)) != song.size()) std::abort();
  for (size_t i = 0; i < song.size(); ++i) {
    if (CharCodeAt(text, static_cast<int>(i)) != static_cast<unsigned char>(song[i])) std::abort();
  }
  return 0;
}
