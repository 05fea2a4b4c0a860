// render-song SONG OUT.wav SECONDS: plays a song file through the replay and
// OpenAL Soft's loopback device and writes the mix as a 44100 Hz 16-bit
// stereo WAV. SONG is a file path, or a name in the data folder such as
// "songs/neonrise.dat".

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "song_render.h"
#include "tools/output-file/output_file.h"
#include "tools/output-file/wav_file.h"

int main(int argc, char** argv) {
  constexpr int kSampleRate = 44100;
  if (argc != 4) {
    std::cerr << "usage: render-song SONG OUT.wav SECONDS\n";
    return 2;
  }
  char* end = nullptr;
  const double seconds = std::strtod(argv[3], &end);
  if (*end != '\0' || !(seconds > 0.0) || seconds > 3600.0) {
    std::cerr << "render-song: SECONDS must be a number above 0 and at most 3600\n";
    return 2;
  }
  std::string song = argv[1];
  std::error_code error;
  if (std::filesystem::is_regular_file(song, error)) song = std::filesystem::absolute(song, error).string();
  const int frames = static_cast<int>(std::lround(seconds * kSampleRate));
  std::vector<int16_t> mix;
  switch (RenderSong(MakeString(song), kSampleRate, frames, mix)) {
    case RenderResult::kRendered:
      break;
    case RenderResult::kNoLoopbackDevice:
      std::cerr << "render-song: the OpenAL loopback device is not available\n";
      return 1;
    case RenderResult::kNoSong:
      std::cerr << argv[1] << ": no song to play (missing or empty)\n";
      return 1;
  }
  if (const std::string failure = WriteOutputFile(argv[2], EncodeWav(kSampleRate, 2, mix)); !failure.empty()) {
    std::cerr << argv[2] << ": cannot be written (" << failure << ")\n";
    return 1;
  }
  return 0;
}
