// Text decoding: every input gives a string, at most one character per byte.
#include <cstdlib>
#include <string_view>

#include "platform/files/text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const String text = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (static_cast<size_t>(StringLength(text)) > size) std::abort();
  text.ToBytes();
  return 0;
}
