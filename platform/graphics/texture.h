#pragma once
// A picture's pixels until a canvas uploads them (at load, or at the first
// draw), then the handle of the canvas's copy. A texture that was uploaded and
// whose canvas closed has neither and draws nothing. Destroying a texture
// releases it through the canvas that holds it.

#include <vector>

#include "platform/graphics/picture_pixels.h"

class Canvas;

class Texture {
 public:
  explicit Texture(PicturePixels pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels to upload; empty once a canvas has taken them.
  const std::vector<unsigned char>& Pixels() const { return rgba_; }
  // The canvas's name for its copy: 0 before the upload and after the canvas closed.
  unsigned int Handle() const { return handle_; }

  // A canvas's side: the upload took the pixels (kept or refused), the copy
  // is the canvas's under handle, or the copy is gone.
  void DropPixels();
  void AttachTo(Canvas& canvas, unsigned int handle);
  void Detach();

 private:
  int width_;
  int height_;
  std::vector<unsigned char> rgba_;
  Canvas* canvas_ = nullptr;
  unsigned int handle_ = 0;
};
