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

// Why CreateFileW failed: it refuses a folder as it refuses a file it may not read.
FileReadResult OpenFailure(const std::wstring& path) {
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileReadResult::kMissing;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return FileReadResult::kFolder;
  return FileReadResult::kReadError;
}

class ReadableFile {
 public:
  explicit ReadableFile(const std::string& path) {
    const std::optional<std::wstring> wide = Utf8ToWide(path);
    if (!wide) return;
    handle_ = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) openFailure_ = OpenFailure(*wide);
  }
  ~ReadableFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // kRead with the size of a file on disk; otherwise why it cannot be read (a pipe, a device, no file).
  FileReadResult CheckRegularFile(unsigned long long& size) const {
    if (handle_ == INVALID_HANDLE_VALUE) return openFailure_;
    if (GetFileType(handle_) != FILE_TYPE_DISK) return FileReadResult::kNotRegularFile;
    LARGE_INTEGER length;
    if (!GetFileSizeEx(handle_, &length)) return FileReadResult::kReadError;
    size = static_cast<unsigned long long>(length.QuadPart);
    return FileReadResult::kRead;
  }
  // Bytes read into buffer: 0 at the end, -1 on an error.
  long long Read(unsigned char* buffer, size_t capacity) {
    DWORD got = 0;
    if (!ReadFile(handle_, buffer, static_cast<DWORD>(capacity), &got, nullptr)) return -1;
    return got;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  FileReadResult openFailure_ = FileReadResult::kMissing;  // a name that is not UTF-8 names no file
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
  explicit ReadableFile(const std::string& path)
      : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), openError_(descriptor_ < 0 ? errno : 0) {}
  ~ReadableFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // kRead with the size of a regular file; otherwise why it cannot be read (a FIFO, a device, a folder, no file).
  FileReadResult CheckRegularFile(unsigned long long& size) const {
    if (descriptor_ < 0) {
      if (openError_ == ENOENT || openError_ == ENOTDIR) return FileReadResult::kMissing;
      // A socket, or a device file with no device behind it.
      return openError_ == ENXIO ? FileReadResult::kNotRegularFile : FileReadResult::kReadError;
    }
    struct stat status;
    if (fstat(descriptor_, &status) != 0) return FileReadResult::kReadError;
    if (S_ISDIR(status.st_mode)) return FileReadResult::kFolder;
    if (!S_ISREG(status.st_mode)) return FileReadResult::kNotRegularFile;
    size = static_cast<unsigned long long>(status.st_size);
    return FileReadResult::kRead;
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
  int openError_;  // errno of a failed open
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
  return ReadFileBytesWithin(path, kMaxFileBytes, bytes) == FileReadResult::kRead;
}

FileReadResult ReadFileBytesWithin(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes) {
  if (path.empty()) return FileReadResult::kMissing;
  ReadableFile file(path);
  unsigned long long size = 0;
  if (const FileReadResult found = file.CheckRegularFile(size); found != FileReadResult::kRead) return found;
  if (size > maxBytes) return FileReadResult::kTooLarge;
  std::vector<unsigned char> read;
  read.reserve(static_cast<size_t>(size));
  unsigned char chunk[1 << 16];
  long long got;
  // A file that grows while it is read is held to the same limit.
  while ((got = file.Read(chunk, sizeof chunk)) > 0) {
    if (read.size() + static_cast<size_t>(got) > maxBytes) return FileReadResult::kTooLarge;
    read.insert(read.end(), chunk, chunk + got);
  }
  if (got < 0) return FileReadResult::kReadError;
  bytes = std::move(read);
  return FileReadResult::kRead;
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
