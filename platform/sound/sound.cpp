/*
 * Loads a sound file by choosing a decoder from the path's extension, reading the bytes from the
 * resolved data path and decoding them into PCM frames, which become a collected c_Sound.
 * Destroying a c_Sound tells the program's sound system to drop every reference it holds to it.
 */
#include "platform/sound/sound.h"

#include <cctype>
#include <optional>
#include <string>

#include "platform/files/files.h"
#include "platform/sound/sound_system.h"
#include "platform/sound/wav.h"

namespace {

// Only the name is lowered, so the suffix must be passed in lower case; "X.WAV" matches ".wav".
bool EndsWithIgnoringCase(const std::string& name, const std::string& suffix) {
  if (name.size() < suffix.size()) return false;
  const size_t start = name.size() - suffix.size();
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[start + i])) != suffix[i]) return false;
  }
  return true;
}

using Decoder = std::optional<PcmSound> (*)(const unsigned char*, size_t);

Decoder DecoderFor(const std::string& name) {
  if (EndsWithIgnoringCase(name, ".wav")) return &DecodeWav;
  return nullptr;
}

}  // namespace

c_Sound::c_Sound(int sampleRate, int channels, std::vector<int16_t> samples)
    : sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

c_Sound::~c_Sound() { ProgramSound().ForgetSound(*this); }

c_Sound* LoadSoundFile(const String& path) {
  // The extension is checked on the narrowed path before any file is read.
  const Decoder decode = DecoderFor(path.ToBytes());
  if (!decode) return nullptr;
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(ResolveDataPath(path), bytes)) return nullptr;
  std::optional<PcmSound> pcm = decode(bytes.data(), bytes.size());
  if (!pcm) return nullptr;
  return AllocateObject<c_Sound>(pcm->sampleRate, pcm->channels, std::move(pcm->samples));
}
