#pragma once
// PNG files made in the tests, in a folder of their own that goes away with
// the fixture.

#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace png_files {

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Rgba {
  int width;
  int height;
  std::vector<unsigned char> pixels;
};

inline Rgba SolidRgba(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  Rgba image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, a});
  return image;
}

// channels 1: grey (the red), 2: grey and alpha, 3: RGB, 4: RGBA.
inline std::vector<unsigned char> EncodePng(const Rgba& image, int channels = 4) {
  static const int kTaken[5][4] = {{}, {0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
  std::vector<unsigned char> source;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    for (int c = 0; c < channels; ++c) source.push_back(image.pixels[i + kTaken[channels][c]]);
  }
  std::vector<unsigned char> bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &bytes, image.width, image.height, channels, source.data(), image.width * channels);
  return bytes;
}

class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("gfx-tests-" + std::to_string(Stamp()) + "-" + std::to_string(counter_++))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name) const { return (path_ / name).string(); }

  std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
    const std::string path = Path(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
  }

  std::string WritePng(const std::string& name, const Rgba& image) const { return WriteBytes(name, EncodePng(image)); }

 private:
  // Test processes run side by side: a random number tells their folders apart.
  static unsigned Stamp() { return std::random_device()(); }
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace png_files
