#pragma once
// WAV files put together byte by byte, so each test states the exact header
// it feeds the decoder, lies included.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline void AppendLittleEndian(Bytes& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A chunk whose size field says `claimed`; the body follows as given, with no
// pad byte added (tests add it where they mean to).
inline Bytes ChunkClaiming(const std::string& id, uint32_t claimed, const Bytes& body) {
  Bytes bytes(id.begin(), id.end());
  AppendLittleEndian(bytes, claimed, 4);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// An honest chunk, padded to an even length as RIFF wants.
inline Bytes Chunk(const std::string& id, const Bytes& body) {
  Bytes bytes = ChunkClaiming(id, static_cast<uint32_t>(body.size()), body);
  if (body.size() % 2 == 1) bytes.push_back(0);
  return bytes;
}

struct WavFormat {
  uint32_t tag = 1;
  uint32_t channels = 1;
  uint32_t sampleRate = 8000;
  uint32_t bits = 16;
  int blockAlign = -1;  // -1: channels * bits / 8, as it should be
};

inline Bytes FormatBody(const WavFormat& format) {
  const uint32_t blockAlign =
      format.blockAlign >= 0 ? static_cast<uint32_t>(format.blockAlign) : format.channels * format.bits / 8;
  Bytes body;
  AppendLittleEndian(body, format.tag, 2);
  AppendLittleEndian(body, format.channels, 2);
  AppendLittleEndian(body, format.sampleRate, 4);
  AppendLittleEndian(body, format.sampleRate * blockAlign, 4);
  AppendLittleEndian(body, blockAlign, 2);
  AppendLittleEndian(body, format.bits, 2);
  return body;
}

inline Bytes FormatChunk(const WavFormat& format) { return Chunk("fmt ", FormatBody(format)); }

// "RIFF", the size of the rest, "WAVE", then the chunks.
inline Bytes Riff(const Bytes& chunks) {
  Bytes bytes{'R', 'I', 'F', 'F'};
  AppendLittleEndian(bytes, static_cast<uint32_t>(chunks.size() + 4), 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
  bytes.insert(bytes.end(), chunks.begin(), chunks.end());
  return bytes;
}

inline Bytes Samples16(std::initializer_list<int16_t> samples) {
  Bytes bytes;
  for (int16_t sample : samples) AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

inline Bytes Samples16(const std::vector<int16_t>& samples) {
  Bytes bytes;
  for (int16_t sample : samples) AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

// A plain 16-bit file of the given samples.
inline Bytes WavFile(const WavFormat& format, const Bytes& data) {
  return Riff(Concat({FormatChunk(format), Chunk("data", data)}));
}
