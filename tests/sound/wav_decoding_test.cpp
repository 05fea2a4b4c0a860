/*
 * Checks DecodeWav against WAV files built byte by byte from small helpers. One parameterized
 * suite lists files that must decode, each with the exact sample rate, channel count and 16-bit
 * samples expected. The other suite lists files that must yield no sound at all. Every case goes
 * through Decode, which hands the decoder an exact-size buffer. Each case carries a name that both
 * the printer and the test-name generator use, so a failing case is reported by that name and not
 * as raw bytes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/sound/wav.h"
#include "wav_bytes.h"

namespace {

// The decoder gets an exact-size copy of the bytes, so a read past the end
// shows up under the sanitizers.
std::optional<PcmSound> Decode(const Bytes& bytes) {
  // An empty input passes a null pointer with size 0, so the decoder sees the null case itself and
  // not an empty vector's unspecified data pointer.
  const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
  return DecodeWav(exact.empty() ? nullptr : exact.data(), exact.size());
}

// The Mono16 expectations below show the default format is one channel at 8000 Hz; in the other
// constants the second, third and fourth values are channels, rate and bits, as their expectations
// show.
const WavFormat kMono16{};
const WavFormat kStereo16{1, 2, 22050, 16};
const WavFormat kMono8{1, 1, 11025, 8};
const WavFormat kStereo8{1, 2, 8000, 8};

// One file that must decode, with the rate, channel count and interleaved samples the result must
// carry; name becomes the gtest name, so it must be unique and use only letters, digits and
// underscores.
struct DecodedCase {
  std::string name;
  Bytes file;
  int sampleRate;
  int channels;
  std::vector<int16_t> samples;
};

// gtest calls this to print a failing parameter, so it shows the case name instead of the whole
// byte vector.
void PrintTo(const DecodedCase& c, std::ostream* out) { *out << c.name; }

class WavDecodes : public testing::TestWithParam<DecodedCase> {};

TEST_P(WavDecodes, ToTheseSamples) {
  const DecodedCase& c = GetParam();
  const std::optional<PcmSound> pcm = Decode(c.file);
  // ASSERT stops the test here, since the checks after it dereference pcm.
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->sampleRate, c.sampleRate);
  EXPECT_EQ(pcm->channels, c.channels);
  EXPECT_EQ(pcm->samples, c.samples);
}

const Bytes kFour16 = Samples16({0, 1000, -1000, 32767});
// The decoder must skip 4 bytes after this chunk's header to land on the next chunk; skipping only
// the 3 claimed bytes would misread the following chunk id.
const Bytes kOddJunk = Chunk("junk", {1, 2, 3});  // 3 bytes and a pad byte

// Worked examples: 8-bit bytes are unsigned around 128 and scaled by 256, so 0, 128, 255 and 1
// give -32768, 0, 127*256 = 32512 and -127*256 = -32512. A stereo 16-bit chunk of three samples
// holds one whole 4-byte frame, so only 5 and 6 survive. A data chunk claiming 8 bytes over {1, 0,
// 2} yields the little-endian sample 1 and drops the lone byte. A RIFF size of 4 is ignored, and
// chunks are read up to the end of the buffer.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavDecodes,
    testing::Values(
        DecodedCase{"Mono16",
                    WavFile(kMono16, Samples16({0, 1000, -1000, 32767, -32768})),
                    8000,
                    1,
                    {0, 1000, -1000, 32767, -32768}},
        DecodedCase{"Stereo16", WavFile(kStereo16, Samples16({1, -2, 3, -4})), 22050, 2, {1, -2, 3, -4}},
        DecodedCase{
            "Mono8IsUnsignedAroundMidpoint", WavFile(kMono8, {0, 128, 255, 1}), 11025, 1, {-32768, 0, 32512, -32512}},
        DecodedCase{"Stereo8", WavFile(kStereo8, {128, 0, 255, 128}), 8000, 2, {0, -32768, 32512, 0}},
        DecodedCase{"ChunksBeforeFormatAndDataSkipped",
                    Riff(Concat({Chunk("LIST", {9, 9, 9, 9}), FormatChunk(kMono16), Chunk("fact", {4, 0, 0, 0}),
                                 Chunk("data", kFour16)})),
                    8000,
                    1,
                    {0, 1000, -1000, 32767}},
        DecodedCase{"OddChunkSkippedWithItsPadByte",
                    Riff(Concat({FormatChunk(kMono16), kOddJunk, Chunk("data", kFour16)})),
                    8000,
                    1,
                    {0, 1000, -1000, 32767}},
        DecodedCase{"LongerFormatChunkTaken",
                    Riff(Concat({Chunk("fmt ", Concat({FormatBody(kMono16), {0, 0}})), Chunk("data", kFour16)})),
                    8000,
                    1,
                    {0, 1000, -1000, 32767}},
        DecodedCase{"DataOfHalfAFrameDropsIt", WavFile(kStereo16, Samples16({5, 6, 7})), 22050, 2, {5, 6}},
        DecodedCase{"TruncatedDataReadsWhatIsThere",
                    Riff(Concat({FormatChunk(kMono16), ChunkClaiming("data", 100, Samples16({7, 8, 9}))})),
                    8000,
                    1,
                    {7, 8, 9}},
        DecodedCase{"DataSizeNear4GiBReadsWhatIsThere",
                    Riff(Concat({FormatChunk(kMono16), ChunkClaiming("data", 0xFFFFFFFFu, Samples16({7, 8}))})),
                    8000,
                    1,
                    {7, 8}},
        DecodedCase{"TruncatedDataWithHalfASampleAtTheEnd",
                    Riff(Concat({FormatChunk(kMono16), ChunkClaiming("data", 8, {1, 0, 2})})),
                    8000,
                    1,
                    {1}},
        DecodedCase{"EmptyDataIsASoundWithoutSamples", WavFile(kMono16, {}), 8000, 1, {}},
        DecodedCase{"RiffSizeIsNotTrusted",
                    Concat({Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, FormatChunk(kMono16),
                            Chunk("data", Samples16({3}))}),
                    8000,
                    1,
                    {3}}),
    [](const testing::TestParamInfo<DecodedCase>& info) { return info.param.name; });

// A file for which DecodeWav must return no sound; only its name and bytes matter.
struct RejectedCase {
  std::string name;
  Bytes file;
};

void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }

class WavRejects : public testing::TestWithParam<RejectedCase> {};

// Any returned sound, even one without samples, fails the case; EmptyDataIsASoundWithoutSamples
// shows that empty data is not a rejection.
TEST_P(WavRejects, AsNotDecodable) { EXPECT_FALSE(Decode(GetParam().file)); }

// format arrives by value, so the change touches a copy and the shared constants stay as they are;
// the captureless lambdas below convert to this function pointer.
WavFormat With(WavFormat format, void (*change)(WavFormat&)) {
  change(format);
  return format;
}

// A valid file that the cut and patched cases below start from.
const Bytes kValid = WavFile(kMono16, kFour16);

// count must not exceed bytes.size(); the cases cut inside the 12-byte RIFF and WAVE header or
// inside a format body.
Bytes Prefix(const Bytes& bytes, size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

// NotRiff and NotWave replace the four bytes at offsets 0 and 8 of kValid and keep the rest. Block
// aligns of 4 and 0 do not match one channel of 16 bits and are refused. The two junk chunks claim
// sizes that reach past the end of the buffer; the decoder must treat them as running to the end,
// so the data chunk behind them is never reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavRejects,
    testing::Values(
        RejectedCase{"Empty", {}}, RejectedCase{"ShorterThanRiffHeader", Prefix(kValid, 11)},
        RejectedCase{"NotRiff", Concat({Bytes{'R', 'I', 'F', 'X'}, Bytes(kValid.begin() + 4, kValid.end())})},
        RejectedCase{"NotWave",
                     Concat({Prefix(kValid, 8), Bytes{'A', 'V', 'I', ' '}, Bytes(kValid.begin() + 12, kValid.end())})},
        RejectedCase{"FloatFormatTag", WavFile(With(kMono16, [](WavFormat& f) { f.tag = 3; }), kFour16)},
        RejectedCase{"ExtensibleFormatTag", WavFile(With(kMono16, [](WavFormat& f) { f.tag = 0xFFFE; }), kFour16)},
        RejectedCase{"NoChannels", WavFile(With(kMono16, [](WavFormat& f) { f.channels = 0; }), kFour16)},
        RejectedCase{"ThreeChannels", WavFile(With(kMono16, [](WavFormat& f) { f.channels = 3; }), kFour16)},
        RejectedCase{"TwentyFourBits", WavFile(With(kMono16, [](WavFormat& f) { f.bits = 24; }), kFour16)},
        RejectedCase{"NoBits", WavFile(With(kMono16, [](WavFormat& f) { f.bits = 0; }), kFour16)},
        RejectedCase{"BlockAlignTooLarge", WavFile(With(kMono16, [](WavFormat& f) { f.blockAlign = 4; }), kFour16)},
        RejectedCase{"BlockAlignZero", WavFile(With(kMono16, [](WavFormat& f) { f.blockAlign = 0; }), kFour16)},
        RejectedCase{"SampleRateZero", WavFile(With(kMono16, [](WavFormat& f) { f.sampleRate = 0; }), kFour16)},
        RejectedCase{"SampleRateBeyondInt",
                     WavFile(With(kMono16, [](WavFormat& f) { f.sampleRate = 0x80000000u; }), kFour16)},
        RejectedCase{"NoFormatChunk", Riff(Chunk("data", kFour16))},
        RejectedCase{"FormatAfterData", Riff(Concat({Chunk("data", kFour16), FormatChunk(kMono16)}))},
        RejectedCase{"NoDataChunk", Riff(FormatChunk(kMono16))},
        RejectedCase{"FormatChunkTooShort",
                     Riff(Concat({Chunk("fmt ", Prefix(FormatBody(kMono16), 14)), Chunk("data", kFour16)}))},
        RejectedCase{"FormatChunkCutByEndOfFile", Riff(ChunkClaiming("fmt ", 16, Prefix(FormatBody(kMono16), 10)))},
        RejectedCase{"DataHeaderCutByEndOfFile", Riff(Concat({FormatChunk(kMono16), Bytes{'d', 'a', 't', 'a', 8}}))},
        RejectedCase{
            "ChunkSizeNear4GiBHidesData",
            Riff(Concat({FormatChunk(kMono16), ChunkClaiming("junk", 0xFFFFFFFFu, {}), Chunk("data", kFour16)}))},
        RejectedCase{
            "ChunkSizeJustBelow4GiBHidesData",
            Riff(Concat({FormatChunk(kMono16), ChunkClaiming("junk", 0xFFFFFFF0u, {}), Chunk("data", kFour16)}))}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return info.param.name; });

}  // namespace
