#include "platform/files/text_decoding.h"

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

// False at the first sequence that is not one to three well-formed bytes.
bool DecodeUtf8(std::string_view bytes, StringBuilder& text) {
  for (size_t i = 0; i < bytes.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const size_t left = bytes.size() - i;
    if (byte(0) < 0x80) {
      text.Append(byte(0));
      i += 1;
    } else if ((byte(0) & 0xE0) == 0xC0 && left >= 2 && IsContinuation(byte(1))) {
      text.Append(static_cast<char16_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)));
      i += 2;
    } else if ((byte(0) & 0xF0) == 0xE0 && left >= 3 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
      text.Append(static_cast<char16_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

String DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return DecodeUtf16(bytes.substr(2), true);
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return DecodeUtf16(bytes.substr(2), false);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  StringBuilder text(static_cast<int>(bytes.size()));
  if (DecodeUtf8(bytes, text)) return text.Build();
  return MakeString(bytes);
}
