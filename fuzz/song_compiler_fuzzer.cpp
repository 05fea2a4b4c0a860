// The song compiler: a source either fails with its error or gives a song
// file as long as its stored patterns make it, which the text decoding reads
// back byte for byte.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files/text_decoding.h"
#include "replay/song_format.h"
#include "song_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::string song;
  try {
    song = CompileSong(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.song");
  } catch (const SongSourceError&) {
    return 0;
  }
  if (song.size() <= static_cast<size_t>(kStoredPatternsAt)) std::abort();
  const int storedPatterns = static_cast<unsigned char>(song[kStoredPatternsAt]);
  if (song.size() != static_cast<size_t>(SongFileLength(storedPatterns))) std::abort();
  const String text = DecodeText(song);
  if (static_cast<size_t>(StringLength(text)) != song.size()) std::abort();
  for (size_t i = 0; i < song.size(); ++i) {
    if (CharCodeAt(text, static_cast<int>(i)) != static_cast<unsigned char>(song[i])) std::abort();
  }
  return 0;
}
