/*
 * Holds a picture's pixels or, once attached, a canvas handle; destroying the texture hands it
 * back to its canvas.
 */
#include "platform/graphics/texture.h"

#include <utility>

#include "platform/graphics/canvas.h"

Texture::Texture(PicturePixels pixels) : width_(pixels.width), height_(pixels.height), rgba_(std::move(pixels.rgba)) {}

Texture::~Texture() {
  if (canvas_) canvas_->Release(*this);
}

// Swapping with an empty vector frees the memory.
void Texture::DropPixels() { std::vector<unsigned char>().swap(rgba_); }

void Texture::AttachTo(Canvas& canvas, unsigned int handle) {
  canvas_ = &canvas;
  handle_ = handle;
}

void Texture::Detach() {
  canvas_ = nullptr;
  handle_ = 0;
}
