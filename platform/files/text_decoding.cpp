#include "platform/files/text_decoding.h"

#include <algorithm>

namespace {

String DecodeUtf16(std::string_view bytes, bool bigEndian) {
  StringBuilder text(static_cast<int>(bytes.size() / 2));
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned first = static_cast<unsigned char>(bytes[i]);
    const unsigned second = static_cast<unsigned char>(bytes[i + 1]);
    text.Append(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
  }
  return text.Build();
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the well-formed sequence of one to three bytes that starts the
// text, and its unit; 0 bytes when it does not start with one.
size_t DecodeSequence(std::string_view bytes, char16_t& unit) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  if (byte(0) < 0x80) {
    unit = byte(0);
    return 1;
  }
  if ((byte(0) & 0xE0) == 0xC0 && bytes.size() >= 2 && IsContinuation(byte(1))) {
    unit = static_cast<char16_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
    return 2;
  }
  if ((byte(0) & 0xF0) == 0xE0 && bytes.size() >= 3 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
    unit = static_cast<char16_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    return 3;
  }
  return 0;
}

// One walk into one block of at most a unit per byte. Up to the first
// multi-byte sequence every unit is its byte, so an invalid sequence redoes
// the text as bytes only from there.
String DecodeUtf8(std::string_view bytes) {
  StringBuilder text(static_cast<int>(bytes.size()));
  size_t firstMultiByte = bytes.size();
  for (size_t i = 0; i < bytes.size();) {
    char16_t unit;
    const size_t length = DecodeSequence(bytes.substr(i), unit);
    if (length == 0) {
      const size_t from = std::min(firstMultiByte, i);
      text.Truncate(static_cast<int>(from));
      for (size_t k = from; k < bytes.size(); ++k) text.Append(static_cast<unsigned char>(bytes[k]));
      break;
    }
    if (length > 1) firstMultiByte = std::min(firstMultiByte, i);
    text.Append(unit);
    i += length;
  }
  return text.Build();
}

}  // namespace

String DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return DecodeUtf16(bytes.substr(2), true);
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return DecodeUtf16(bytes.substr(2), false);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return DecodeUtf8(bytes);
}
