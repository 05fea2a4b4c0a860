#pragma once
// The folder of the running test program. The tools and the data folder lie
// beside it, so a test program finds them from any working folder, as the
// intro finds its data.

#include <filesystem>

#include "platform/files/files.h"

inline std::filesystem::path BinFolder() {
  // "<bin>/data/.": the data folder's entry for itself.
  return std::filesystem::u8path(ResolveDataPath(MakeString("."))).parent_path().parent_path();
}
