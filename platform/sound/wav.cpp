/*
 * Decodes a WAV byte buffer into signed 16-bit PCM by walking the RIFF chunks from offset 12. Each
 * chunk's claimed size is clamped to the bytes left, so no read leaves the buffer. A "fmt " chunk
 * is checked by ReadFormat, and the first "data" chunk is turned into samples by ReadSamples,
 * using the format seen before it.
 */
#include "platform/sound/wav.h"

#include <cstdint>

namespace {

// Little-endian: the bytes 01 02 00 00 give 0x201.
uint32_t ReadU32(const unsigned char* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

uint16_t ReadU16(const unsigned char* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

bool HasId(const unsigned char* at, const char* id) {
  return at[0] == id[0] && at[1] == id[1] && at[2] == id[2] && at[3] == id[3];
}

struct Format {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

constexpr uint16_t kPcmTag = 1;
constexpr size_t kChunkHeader = 8;
constexpr size_t kPcmFormatSize = 16;

// The PCM fields sit at body offsets 0 (tag), 2 (channels), 4 (rate), 12 (block align) and 14
// (bits); offsets 8 to 11 are not read.
std::optional<Format> ReadFormat(const unsigned char* body, size_t size) {
  if (size < kPcmFormatSize) return std::nullopt;
  const uint16_t tag = ReadU16(body);
  const uint16_t channels = ReadU16(body + 2);
  const uint32_t sampleRate = ReadU32(body + 4);
  const uint16_t blockAlign = ReadU16(body + 12);
  const uint16_t bits = ReadU16(body + 14);
  if (tag != kPcmTag || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return std::nullopt;
  // Rates above INT32_MAX are refused so that the cast to int below keeps the value.
  if (sampleRate == 0 || sampleRate > INT32_MAX) return std::nullopt;
  // A block align that disagrees with the sample shape means the frames cannot
  // be laid out as PCM says; such a file is not taken.
  if (blockAlign != channels * (bits / 8)) return std::nullopt;
  return Format{channels, static_cast<int>(sampleRate), bits};
}

PcmSound ReadSamples(const Format& format, const unsigned char* data, size_t size) {
  const size_t bytesPerSample = static_cast<size_t>(format.bitsPerSample / 8);
  const size_t frameSize = bytesPerSample * static_cast<size_t>(format.channels);
  // Rounds down to whole frames: for stereo 16-bit, 10 bytes make 2 frames of 4 bytes, so 4
  // samples, and the last 2 bytes are dropped.
  const size_t sampleCount = size / frameSize * static_cast<size_t>(format.channels);
  PcmSound pcm;
  pcm.sampleRate = format.sampleRate;
  pcm.channels = format.channels;
  pcm.samples.resize(sampleCount);
  for (size_t i = 0; i < sampleCount; ++i) {
    // An unsigned 8-bit sample is centred on 128 and scaled by 256, so 0 gives -32768 and 255
    // gives 32512; 16-bit words are converted from unsigned, so 0xFFFF gives -1.
    pcm.samples[i] =
        bytesPerSample == 1 ? static_cast<int16_t>((data[i] - 128) * 256) : static_cast<int16_t>(ReadU16(data + 2 * i));
  }
  return pcm;
}

}  // namespace

std::optional<PcmSound> DecodeWav(const unsigned char* bytes, size_t size) {
  constexpr size_t kRiffHeader = 12;
  if (size < kRiffHeader || !HasId(bytes, "RIFF") || !HasId(bytes + 8, "WAVE")) return std::nullopt;
  // The RIFF size is not trusted: the chunks are walked up to the real end.
  std::optional<Format> format;
  size_t at = kRiffHeader;
  // at never passes size, because a step is taken only when it lands before the end, so this
  // subtraction cannot wrap.
  while (size - at >= kChunkHeader) {
    const unsigned char* header = bytes + at;
    const size_t left = size - at - kChunkHeader;
    const uint32_t claimed = ReadU32(header + 4);
    const size_t bodySize = claimed < left ? claimed : left;
    const unsigned char* body = header + kChunkHeader;
    if (HasId(header, "data")) {
      // A data chunk with no "fmt " chunk before it rejects the file.
      if (!format) return std::nullopt;
      return ReadSamples(*format, body, bodySize);
    }
    if (HasId(header, "fmt ")) {
      // A later "fmt " chunk replaces an earlier one.
      format = ReadFormat(body, bodySize);
      if (!format) return std::nullopt;
    }
    // Chunk bodies of odd size are followed by a pad byte.
    const uint64_t step = static_cast<uint64_t>(claimed) + (claimed & 1u);
    // The step is computed in 64 bits, so a claimed size of 0xFFFFFFFF plus its pad byte cannot
    // wrap; a step that reaches the end leaves no room for another header.
    if (step >= left) break;
    at += kChunkHeader + static_cast<size_t>(step);
  }
  // Reached only when the chunks end without any "data" chunk.
  return std::nullopt;
}
