/*
 * Decides, from a driver's version and extension strings, whether it can make textures of any
 * size.
 */
#include "platform/backends/gl_capabilities.h"

#include <cstdlib>
#include <cstring>

namespace {

bool HasExtension(const char* extensions, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* at = extensions; (at = std::strstr(at, name)) != nullptr; at += length) {
    // A match counts only as a whole name bounded by spaces or the string's ends, not as part of a
    // longer name.
    const bool starts = at == extensions || at[-1] == ' ';
    const bool ends = at[length] == '\0' || at[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

bool HasNonPowerOfTwoTextures(const char* version, const char* extensions) {
  // strtol reads only the major number: "1.5.0" gives 1, "2.1 Mesa" gives 2.
  if (version && std::strtol(version, nullptr, 10) >= 2) return true;
  return extensions && HasExtension(extensions, "GL_ARB_texture_non_power_of_two");
}
