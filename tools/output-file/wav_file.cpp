/*
 * Builds a whole WAV image in memory: 16-bit PCM with a 44-byte RIFF header whose size fields
 * follow from the sample and channel counts. The samples come after the header in the order given,
 * each written little-endian by PutLittle.
 */
#include "tools/output-file/wav_file.h"

namespace {

// Appends the low `bytes` bytes of value, least significant first; e.g. 0x1234 with bytes 2
// appends 0x34, then 0x12.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::string EncodeWav(int sampleRate, int channels, const std::vector<std::int16_t>& samples) {
  const std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto frameBytes = static_cast<std::uint32_t>(channels) * kBytesPerSample;

  std::string out = "RIFF";
  out.reserve(44 + dataBytes);
  // The RIFF size counts everything after this field: 36 more header bytes plus the data, so 1000
  // samples give 36 + 2000 = 2036.
  PutLittle(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, static_cast<std::uint32_t>(channels), 2);
  PutLittle(out, rate, 4);
  // Bytes per second: at 44100 Hz stereo, 44100 * 4 = 176400.
  PutLittle(out, rate * frameBytes, 4);
  PutLittle(out, frameBytes, 2);
  PutLittle(out, kBytesPerSample * 8, 2);
  out += "data";
  PutLittle(out, dataBytes, 4);
  // The cast to uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
  for (const std::int16_t sample : samples) PutLittle(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}
