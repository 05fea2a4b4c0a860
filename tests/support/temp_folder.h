#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes. Test programs run side by side, so a random
// number and a count tell their folders apart; a test writes only inside
// folders of its own.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "support/whole_file.h"

class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("intro-tests-" + std::to_string(std::random_device()()) + "-" + std::to_string(count_++))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The absolute path of name in the folder; the folder itself for "".
  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  // Writes the file, and the folders it lies in, and returns its absolute path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  // The file's bytes; empty when it does not exist.
  std::string Read(const std::string& name) const { return ReadWholeFile(path_ / name); }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};
