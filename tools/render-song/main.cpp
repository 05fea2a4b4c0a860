// render-song SONG OUT.wav SECONDS: plays a song file through the replay and
// OpenAL Soft's loopback device and writes the mix as a 44100 Hz 16-bit
// stereo WAV. SONG is a file path, or a name in the data folder such as
// "songs/neonrise.dat". SECONDS is written in plain decimal, as 20 or 0.5.
//
// Exit status: 0; 2 for wrong arguments (usage); 1 when there is no song to
// play (one line says why), no loopback device, or OUT.wav cannot be written.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "song_render.h"
#include "tools/input-file/input_file.h"
#include "tools/output-file/output_file.h"
#include "tools/output-file/wav_file.h"

namespace {

// Digits with an optional fraction: no sign, exponent or hexadecimal, which
// strtod would take too.
bool IsPlainDecimal(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? kDigits : text.substr(point + 1);
  return !whole.empty() && !fraction.empty() && whole.find_first_not_of(kDigits) == std::string_view::npos &&
         fraction.find_first_not_of(kDigits) == std::string_view::npos;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kSampleRate = 44100;
  if (argc != 4) {
    std::cerr << "usage: render-song SONG OUT.wav SECONDS\n";
    return 2;
  }
  const double seconds = IsPlainDecimal(argv[3]) ? std::strtod(argv[3], nullptr) : 0.0;
  const long frames = seconds <= 3600.0 ? std::lround(seconds * kSampleRate) : 0;
  if (frames < 1) {
    std::cerr << "render-song: SECONDS must be a decimal number such as 20 or 0.5, of at least one frame (1/44100 s) "
                 "and at most 3600\n";
    return 2;
  }
  std::string song = argv[1];
  std::error_code error;
  if (std::filesystem::is_regular_file(song, error)) song = std::filesystem::absolute(song, error).string();
  std::vector<int16_t> mix;
  switch (RenderSong(MakeString(song), kSampleRate, static_cast<int>(frames), mix)) {
    case RenderResult::kRendered:
      break;
    case RenderResult::kNoLoopbackDevice:
      std::cerr << "render-song: the OpenAL loopback device is not available\n";
      return 1;
    case RenderResult::kNoSong:
      std::cerr << argv[1] << ": no song to play: it " << NoTextReason(MakeString(song)) << "\n";
      return 1;
  }
  if (const std::string failure = WriteOutputFile(argv[2], EncodeWav(kSampleRate, 2, mix)); !failure.empty()) {
    std::cerr << argv[2] << ": cannot be written (" << failure << ")\n";
    return 1;
  }
  return 0;
}
