#pragma once
// A picture under construction: float RGBA, alpha premultiplied, so that
// overlapping soft shapes composite correctly; encoded to the straight-alpha
// 8-bit bytes that a PNG holds only at the end.

#include <vector>

struct Colour {
  float red;
  float green;
  float blue;
};

class RgbaImage {
 public:
  RgbaImage(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Paints colour at the given coverage over what the pixel holds ("over"
  // compositing). Coverage is clamped to 0..1; pixels outside are ignored.
  void Blend(int x, int y, Colour colour, float coverage);
  // Replaces the pixel: colour in 0..1, alpha in 0..1.
  void Set(int x, int y, Colour colour, float alpha);
  float Alpha(int x, int y) const;

  // Straight alpha, 4 bytes a pixel, rows top to bottom. With ordered
  // dithering, smooth gradients keep no visible bands in 8 bits.
  std::vector<unsigned char> EncodeStraight(bool dither) const;

 private:
  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied r, g, b, a per pixel
};
