#include "platform/files/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/files/text_decoding.h"

namespace {

#ifdef _WIN32

std::optional<std::string> WideToUtf8(const std::wstring& wide) {
  const int length = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  std::string utf8(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

// Windows reads narrow paths in the ANSI code page, so files are opened by
// their UTF-16 names.
std::optional<std::wstring> Utf8ToWide(const std::string& utf8) {
  const int length = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), units);
  return wide;
}

std::optional<std::string> ExecutablePath() {
  // Long paths (up to 32,767 units) do not fit MAX_PATH: grow until it fits.
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 2) {
    std::wstring wide(capacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, wide.data(), capacity);
    if (length == 0) return std::nullopt;
    if (length < capacity) return WideToUtf8(wide.substr(0, length));
  }
  return std::nullopt;
}

std::string::size_type LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

bool IsAbsolute(const std::string& path) {
  return (path.size() > 1 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

class ReadableFile {
 public:
  explicit ReadableFile(const std::string& path) {
    const std::optional<std::wstring> wide = Utf8ToWide(path);
    if (!wide) return;
    handle_ = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~ReadableFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // The size of a file on disk; nothing for a pipe, a device or no file.
  std::optional<unsigned long long> RegularFileSize() const {
    LARGE_INTEGER size;
    if (handle_ == INVALID_HANDLE_VALUE || GetFileType(handle_) != FILE_TYPE_DISK || !GetFileSizeEx(handle_, &size))
      return std::nullopt;
    return static_cast<unsigned long long>(size.QuadPart);
  }
  // Bytes read into buffer: 0 at the end, -1 on an error.
  long long Read(unsigned char* buffer, size_t capacity) {
    DWORD got = 0;
    if (!ReadFile(handle_, buffer, static_cast<DWORD>(capacity), &got, nullptr)) return -1;
    return got;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

#else

std::optional<std::string> ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || path.empty()) return std::nullopt;
  return path.string();
}

std::string::size_type LastSeparator(const std::string& path) { return path.rfind('/'); }

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

class ReadableFile {
 public:
  // Not blocking: opening a FIFO must not wait for a writer.
  explicit ReadableFile(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~ReadableFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // The size of a regular file; nothing for a FIFO, a device, a folder or no file.
  std::optional<unsigned long long> RegularFileSize() const {
    struct stat status;
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<unsigned long long>(status.st_size);
  }
  // Bytes read into buffer: 0 at the end, -1 on an error.
  long long Read(unsigned char* buffer, size_t capacity) {
    ssize_t got;
    do {
      got = read(descriptor_, buffer, capacity);
    } while (got < 0 && errno == EINTR);
    return got;
  }

 private:
  int descriptor_;
};

#endif

// Found once; without it relative names resolve to nothing rather than to the
// working directory, which may hold anything.
std::optional<std::string> DataFolder() {
  const std::optional<std::string> executable = ExecutablePath();
  if (!executable) {
    std::fprintf(stderr, "The executable's path is unknown: no file of the data folder beside it can be read\n");
    return std::nullopt;
  }
  const std::string::size_type slash = LastSeparator(*executable);
  const std::string folder = (slash == std::string::npos ? std::string(".") : executable->substr(0, slash)) + "/data";
  // Without its files the program runs black and silent: say where they were looked for.
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::u8path(folder), error)) {
    std::fprintf(stderr, "There is no data folder at %s: none of its files can be read\n", folder.c_str());
  }
  return folder + "/";
}

}  // namespace

std::string ResolveDataPath(const String& name) {
  const std::string path = name.ToBytes();
  if (IsAbsolute(path)) return path;
  static const std::optional<std::string> dataFolder = DataFolder();
  return dataFolder ? *dataFolder + path : std::string();
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes) {
  if (path.empty()) return false;
  ReadableFile file(path);
  const std::optional<unsigned long long> size = file.RegularFileSize();
  if (!size || *size > kMaxFileBytes) return false;
  std::vector<unsigned char> read;
  read.reserve(static_cast<size_t>(*size));
  unsigned char chunk[1 << 16];
  long long got;
  // A file that grows while it is read is held to the same limit.
  while ((got = file.Read(chunk, sizeof chunk)) > 0) {
    if (read.size() + static_cast<size_t>(got) > kMaxFileBytes) return false;
    read.insert(read.end(), chunk, chunk + got);
  }
  if (got < 0) return false;
  bytes = std::move(read);
  return true;
}

String LoadTextFile(const String& path) {
  // A file too large for the memory left is one the caller cannot load, not the end of the program.
  try {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(ResolveDataPath(path), bytes)) return String();
    return DecodeText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::bad_alloc&) {
    return String();
  }
}
