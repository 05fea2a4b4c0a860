#include "platform/openal_library.h"

#ifdef _WIN32
#include <windows.h>
#endif

// On Windows the load is tried once and its result cached.
bool OpenAlLibraryPresent() {
#ifdef _WIN32
  static const bool present = LoadLibraryW(L"OpenAL32.dll") != nullptr;
  return present;
#else
  return true;
#endif
}
