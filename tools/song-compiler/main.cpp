// song-compiler SOURCE.song OUT.dat: turns a readable song source into the
// song file the replay loads. A mistake in the source is reported as
// "file:line: what" on standard error with exit code 1; nothing is written.
// A failed write leaves OUT.dat as it was (see output_file.h).

#include <fstream>
#include <iostream>
#include <sstream>

#include "song_file.h"
#include "tools/output-file/output_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: song-compiler SOURCE.song OUT.dat\n";
    return 2;
  }
  const std::string source = argv[1];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes;
  try {
    bytes = CompileSong(text.str(), source);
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
