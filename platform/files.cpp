/*
 * Turns data-file names into paths beside the executable and reads whole files into memory.
 * LoadTextFile chains ResolveDataPath, ReadFileBytes and DecodeText, so a file that cannot be read
 * gives an empty String.
 */
#include "platform/files.h"

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <limits.h>
#include <unistd.h>
#endif

namespace {

std::string ExecutableFolder() {
#ifdef _WIN32
  wchar_t wide[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, wide, static_cast<DWORD>(std::size(wide)));
  // The first call has no output buffer and only measures the UTF-8 length; the second fills a
  // string of exactly that size.
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string path(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), path.data(), bytes, nullptr, nullptr);
  const std::string::size_type slash = path.find_last_of("\\/");
#else
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // A failed readlink leaves the path empty, so no slash is found and the folder becomes ".".
  std::string path(buffer, length > 0 ? static_cast<size_t>(length) : 0);
  const std::string::size_type slash = path.rfind('/');
#endif
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool IsAbsolute(const std::string& path) {
#ifdef _WIN32
  // A drive letter such as C: or a leading slash of either kind counts as absolute.
  return (path.size() > 1 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
#else
  return !path.empty() && path[0] == '/';
#endif
}

}  // namespace

std::string ResolveDataPath(const String& name) {
  const std::string path = name.ToBytes();
  if (IsAbsolute(path)) return path;
  // Static, so the executable's folder is looked up on the first relative name only and reused by
  // every later call.
  static const std::string dataFolder = ExecutableFolder() + "/data/";
  return dataFolder + path;
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  // Cleared only after the open succeeds, so a file that cannot be opened leaves bytes untouched.
  bytes.clear();
  unsigned char chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  return !std::ferror(file.get());
}

String LoadTextFile(const String& path) {
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(ResolveDataPath(path), bytes)) return String();
  return DecodeText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
