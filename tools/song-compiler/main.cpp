// song-compiler SOURCE.song OUT.dat: turns a readable song source into the
// song file the replay loads. A mistake in the source is reported as
// "file:line: what" on standard error with exit code 1, and a SOURCE that is
// no regular file of at most kMaxSourceBytes as "file: what is wrong with it"
// (input_file.h); nothing is written. A failed write leaves OUT.dat as it was
// (see output_file.h).

#include <iostream>
#include <vector>

#include "song_file.h"
#include "tools/input-file/input_file.h"
#include "tools/output-file/output_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: song-compiler SOURCE.song OUT.dat\n";
    return 2;
  }
  const std::string source = argv[1];
  std::vector<unsigned char> text;
  if (const std::string failure = ReadInputFile(source, kMaxSourceBytes, text); !failure.empty()) {
    std::cerr << source << ": " << failure << "\n";
    return 1;
  }
  std::string bytes;
  try {
    bytes = CompileSong(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), source);
  } catch (const SongSourceError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  if (const std::string failure = WriteOutputFile(argv[2], bytes); !failure.empty()) {
    std::cerr << argv[2] << ": cannot be written (" << failure << ")\n";
    return 1;
  }
  return 0;
}
