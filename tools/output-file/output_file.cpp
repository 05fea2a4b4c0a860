#include "tools/output-file/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// errno as it stands, or EIO where a failing call left none.
int LastError() { return errno != 0 ? errno : EIO; }

// Writes every byte and closes the file: 0, or the error of the first failure.
int WriteAndClose(std::FILE* file, std::string_view bytes) {
  errno = 0;
  int error = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) error = LastError();
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = LastError();
  return error;
}

std::string Reason(int error) { return error == 0 ? std::string() : std::strerror(error); }

fs::path NewFileBeside(const fs::path& target) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(std::random_device()()));
  fs::path name = target.filename();
  name += suffix;
  return target.parent_path() / name;
}

}  // namespace

std::string WriteOutputFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);  // of what a link names
  const bool link = fs::is_symlink(fs::symlink_status(path, error));

  if (!fs::is_regular_file(status) && (fs::exists(status) || link)) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Reason(LastError());
    return Reason(WriteAndClose(file, bytes));
  }

  error.clear();
  const fs::path target = link ? fs::canonical(path, error) : fs::path(path);
  if (error) return error.message();
  const fs::path written = NewFileBeside(target);
  errno = 0;
  // "x": the new file is this call's own, never one that was there.
  std::FILE* file = std::fopen(written.string().c_str(), "wbx");
  if (!file) return Reason(LastError());
  int failure = WriteAndClose(file, bytes);
  if (failure == 0 && fs::exists(status)) {
    fs::permissions(written, status.permissions(), error);
    if (error) failure = error.value();
  }
  if (failure == 0) {
    fs::rename(written, target, error);
    if (error) failure = error.value();
  }
  if (failure != 0) fs::remove(written, error);
  return Reason(failure);
}
