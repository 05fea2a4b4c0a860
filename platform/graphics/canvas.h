#pragma once
// What the draw operations draw on: the seam between the draw context
// (draw_context.h), which keeps the draw state, and a graphics library. The
// program's canvas is OpenGL in the window (backends/gl_canvas.h).
//
// Coordinates are window pixels, origin top-left, y down. A canvas keeps its
// own copy of a texture's pixels once it has uploaded them, and releases that
// copy when the texture is destroyed or the canvas closes, whichever comes first.

class Texture;

class Canvas {
 public:
  Canvas() = default;
  virtual ~Canvas() = default;  // a canvas detaches every texture it still holds
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Premultiplied blending, the identity matrix; the colour is set apart.
  virtual void Reset() = 0;
  virtual void Clear(float red, float green, float blue) = 0;  // 0 to 1
  // The colour of later draws, premultiplied by the caller.
  virtual void SetColor(float red, float green, float blue, float alpha) = 0;
  // Makes the canvas's copy from the texture's pixels, if it has any.
  virtual void Upload(Texture& texture) = 0;
  // The srcWidth x srcHeight texels at (srcX, srcY), drawn at their own size
  // with the top-left corner at (x, y).
  virtual void DrawRegion(Texture& texture, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
  // Frees the canvas's copy of a texture that is being destroyed.
  virtual void Release(Texture& texture) = 0;
};
