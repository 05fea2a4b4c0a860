/*
 * Builds a complete WAVE file in memory: a RIFF chunk holding a 16-byte fmt chunk and then a data
 * chunk. PutU16 and PutU32 write every field little-endian.
 */
#include "tools/asset-gen/wav_encoding.h"

namespace {

void PutU16(std::vector<unsigned char>& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<unsigned char> EncodeWav(int sampleRate, const std::vector<std::int16_t>& samples) {
  const std::uint32_t kChannels = 1;
  const std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sampleRate);

  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size excludes its own 8-byte tag and size field, hence 44 - 8 = 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, kChannels);
  PutU32(out, rate);
  PutU32(out, rate * kChannels * kBytesPerSample);
  PutU16(out, kChannels * kBytesPerSample);
  PutU16(out, kBytesPerSample * 8);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (const std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
  return out;
}
