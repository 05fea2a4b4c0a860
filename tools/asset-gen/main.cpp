// asset-gen OUTDIR: writes the intro's pictures (OUTDIR/*.png) and waveform
// samples (OUTDIR/wav/*.wav). The same build always writes the same bytes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/asset-gen/backdrop.h"
#include "tools/asset-gen/ball.h"
#include "tools/asset-gen/cube_texture.h"
#include "tools/asset-gen/png_encoding.h"
#include "tools/asset-gen/scanlines.h"
#include "tools/asset-gen/star_strip.h"
#include "tools/asset-gen/strip_font.h"
#include "tools/asset-gen/waveforms.h"
#include "tools/output-file/output_file.h"
#include "tools/output-file/wav_file.h"

namespace {

namespace fs = std::filesystem;

// An unopenable file throws, which main turns into exit status 1.
std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
  // WriteOutputFile reports failure as non-empty text; it goes into the exception message so that
  // the error names both the path and the cause.
  if (const std::string failure = WriteOutputFile(path.string(), bytes); !failure.empty()) {
    throw std::runtime_error(path.string() + ": cannot be written (" + failure + ")");
  }
}

// Overload for the PNG encoder's byte vector, viewed as chars through a string_view.
void WriteWholeFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
  WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WritePictures(const fs::path& folder) {
  // The backdrop is a smooth gradient: dithered so 8 bits show no bands.
  WriteWholeFile(folder / "back.png", EncodePng(MakeBackdrop(), true));
  WriteWholeFile(folder / "stars.png", EncodePng(MakeFastStars(), false));
  WriteWholeFile(folder / "stars2.png", EncodePng(MakeSlowStars(), false));
  WriteWholeFile(folder / "scanlines.png", EncodePng(MakeScanlines(), false));
  WriteWholeFile(folder / "ball.png", EncodePng(MakeBall(), false));
  WriteWholeFile(folder / "ball_shadow.png", EncodePng(MakeBallShadow(), false));
  WriteWholeFile(folder / "cubetex.png", EncodePng(MakeCubeTexture(), false));

  // The glyph font is read once and rendered into both strip fonts.
  const std::vector<unsigned char> font = ReadWholeFile(kGlyphFontPath);
  WriteWholeFile(folder / "fonti.png", EncodePng(RenderStripFont(font, kSmallFontLayout), false));
  WriteWholeFile(folder / "fonti_big.png", EncodePng(RenderStripFont(font, kBigFontLayout), false));
}

void WriteWaveforms(const fs::path& folder) {
  // Each waveform is written at its own sample rate; its name is a path under the wav folder.
  for (const Waveform& wave : MakeWaveforms()) {
    WriteWholeFile(folder / wave.name, EncodeWav(wave.sampleRate, 1, wave.samples));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status 2 for wrong usage, 1 for any failure caught below, 0 on success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: asset-gen OUTDIR\n");
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    // Creating the wav folder also creates OUTDIR, which must exist before any write; filesystem
    // errors here derive from std::exception and are caught below.
    fs::create_directories(folder / "wav");
    // The first file that cannot be made ends the run; files written before it stay in place.
    WritePictures(folder);
    WriteWaveforms(folder / "wav");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "asset-gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
