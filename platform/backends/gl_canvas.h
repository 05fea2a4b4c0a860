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

#include "platform/graphics/canvas.h"
#include "platform/graphics/texture.h"

class GlCanvas : public Canvas {
 public:
  // On the current GL context; width x height are window pixels, which its
  // framebuffer may scale. A driver that cannot make the pictures' textures is
  // reported in one line on standard output.
  GlCanvas(int width, int height);
  ~GlCanvas() override;  // deletes every GL texture it made

  void Reset() override;
  void Clear(float red, float green, float blue) override;
  // The vertex colour of later draws.
  void SetColor(float red, float green, float blue, float alpha) override;
  // Makes the GL texture (the handle is its GL name) from the kept pixels.
  void Upload(Texture& texture) override;
  void DrawRegion(Texture& texture, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) override;
  void DrawLine(float x1, float y1, float x2, float y2) override;
  void Release(Texture& texture) override;

 private:
  void UseTexturing(bool on);

  std::unordered_set<Texture*> uploaded_;
  std::array<float, 4> color_ = {1, 1, 1, 1};
  unsigned int boundTexture_ = 0;
  bool texturing_ = false;
};

// Opens an OpenGL canvas for the current context (window pixels, width x
// height) as the canvas that draw calls go to (graphics/open_canvas.h); the
// previous canvas is closed first. CloseCanvas frees its GL objects while the
// context still exists.
void UseOpenGlCanvas(int width, int height);
