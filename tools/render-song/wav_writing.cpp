/*
 * Writes a stereo 16-bit PCM WAV file. The format fields are fixed for two channels, and the size
 * fields follow from the sample count. The whole image is built in memory and then written in one
 * binary write.
 */
#include "wav_writing.h"

#include <fstream>

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

bool WriteStereoWav(const std::string& path, int sampleRate, const std::vector<int16_t>& frames) {
  const uint32_t dataBytes = static_cast<uint32_t>(frames.size() * 2);
  std::string out = "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 2, 2);  // stereo
  Put(out, static_cast<uint32_t>(sampleRate), 4);
  // Byte rate: two channels of two bytes make 4 bytes per frame, so 44100 Hz gives 176400.
  Put(out, static_cast<uint32_t>(sampleRate) * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (const int16_t sample : frames) Put(out, static_cast<uint16_t>(sample), 2);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // The stream state reports both a failed open and a failed write, because writing to a stream
  // that did not open leaves it failed.
  return static_cast<bool>(file);
}
