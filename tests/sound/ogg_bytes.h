/*
 * Builds a complete Ogg Vorbis file in memory with libvorbis and libogg. The constructor sets up
 * variable bitrate encoding and records in ok_ whether the library accepted the rate and channel
 * count; only then are the analysis, block and stream states made. Encode writes the three header
 * packets onto their own pages, hands over every sample at once, marks the end, then drains blocks
 * into packets and packets into pages. The destructor clears only the states that were set up.
 */
#pragma once
// Ogg Vorbis files made in the test with the reference encoder.

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <vector>

#include "wav_bytes.h"

// Interleaved 16-bit frames encoded at a middling quality.
class OggEncoder {
 public:
  OggEncoder(int sampleRate, int channels) : channels_(channels) {
    vorbis_info_init(&info_);
    // Quality 0.5 on libvorbis's scale from -0.1 to 1; a nonzero result leaves ok_ false.
    ok_ = vorbis_encode_init_vbr(&info_, channels, sampleRate, 0.5f) == 0;
    // Initialised even on failure, because the destructor clears comment_ and info_ either way.
    vorbis_comment_init(&comment_);
    if (!ok_) return;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 1);
  }
  ~OggEncoder() {
    if (ok_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would clear the same library states twice.
  OggEncoder(const OggEncoder&) = delete;
  OggEncoder& operator=(const OggEncoder&) = delete;

  // The whole file; empty when the encoder refused the rate or shape.
  Bytes Encode(const std::vector<int16_t>& samples) {
    Bytes file;
    if (!ok_) return file;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Flushing here ends the header pages before any audio packet enters the stream.
    Flush(file);

    // Integer division drops a trailing partial frame: 5 samples in stereo give 2 frames.
    const int frames = static_cast<int>(samples.size()) / channels_;
    float** buffer = vorbis_analysis_buffer(&dsp_, frames);
    for (int i = 0; i < frames; ++i) {
      // Samples are deinterleaved and scaled to -1 to 1: -32768 becomes exactly -1.0.
      for (int c = 0; c < channels_; ++c) buffer[c][i] = samples[static_cast<size_t>(i * channels_ + c)] / 32768.0f;
    }
    vorbis_analysis_wrote(&dsp_, frames);
    // Writing zero frames marks the end of input, so the remaining blocks come out and the last
    // packet ends the stream.
    vorbis_analysis_wrote(&dsp_, 0);
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page)) Append(file, page);
      }
    }
    Flush(file);
    return file;
  }

 private:
  // libogg keeps a page's header and body in separate buffers, so both are copied in turn.
  static void Append(Bytes& file, const ogg_page& page) {
    file.insert(file.end(), page.header, page.header + page.header_len);
    file.insert(file.end(), page.body, page.body + page.body_len);
  }
  void Flush(Bytes& file) {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page)) Append(file, page);
  }

  int channels_;
  bool ok_ = false;
  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};
