#pragma once
// PNG files made in the tests.

#include <stb_image_write.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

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

// Writes the picture as a PNG file into the folder and returns its path.
inline std::string WritePng(const TempFolder& folder, const std::string& name, const Rgba& image) {
  const std::vector<unsigned char> bytes = EncodePng(image);
  return folder.Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace png_files
