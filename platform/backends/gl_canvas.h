#pragma once
// The OpenGL canvas: window pixels drawn with OpenGL 1.x fixed function, and
// the GL textures of pictures.
//
// Projection: orthographic, origin at the top-left, y down, one unit per
// pixel. Blending is premultiplied (ONE, ONE_MINUS_SRC_ALPHA); textures are
// sampled GL_NEAREST with clamped edges, so a picture drawn at a whole-pixel
// position shows its texels exactly. Lines are shifted by half a pixel onto
// pixel centres: a line at y 300 lights row 300. Multisampling is off, also in
// a window that has samples, so edges and lines stay whole pixels.
//
// The canvas changes GL state only when a draw needs a different one (it
// remembers the bound texture and whether texturing is on), so every GL call
// on its context that changes that state must go through it.

#include <array>
#include <unordered_set>

#include "platform/graphics/picture_pixels.h"

// A picture's pixels until a canvas uploads them (at load, or at the first
// draw), then its GL texture. A texture that was uploaded and whose canvas was
// closed has neither and draws nothing.
class Texture {
 public:
  explicit Texture(PicturePixels pixels);
  ~Texture();  // deletes the GL texture, on the canvas's context
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  unsigned int GlName() const { return glName_; }  // 0 before the upload and after the canvas closed

 private:
  friend class GlCanvas;
  int width_;
  int height_;
  std::vector<unsigned char> rgba_;
  unsigned int glName_ = 0;
};

class GlCanvas {
 public:
  // On the current GL context; width x height are window pixels, which its
  // framebuffer may scale. A driver that cannot make the pictures' textures is
  // reported in one line on standard output.
  GlCanvas(int width, int height);
  ~GlCanvas();  // deletes every GL texture it made
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  // Premultiplied blending, the identity matrix; the colour is set apart.
  void Reset();
  void Clear(float red, float green, float blue);  // 0 to 1
  // The vertex colour of later draws, premultiplied by the caller.
  void SetColor(float red, float green, float blue, float alpha);
  // Makes the GL texture from the kept pixels, if there are any.
  void Upload(Texture& texture);
  // The srcWidth x srcHeight texels at (srcX, srcY), drawn at their own size
  // with the top-left corner at (x, y).
  void DrawRegion(Texture& texture, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight);
  void DrawLine(float x1, float y1, float x2, float y2);
  void Release(Texture& texture);

 private:
  void UseTexturing(bool on);

  std::unordered_set<Texture*> uploaded_;
  std::array<float, 4> color_ = {1, 1, 1, 1};
  unsigned int boundTexture_ = 0;
  bool texturing_ = false;
};

// The canvas made by UseOpenGlCanvas (canvas.h); null before and after.
GlCanvas* CurrentGlCanvas();
