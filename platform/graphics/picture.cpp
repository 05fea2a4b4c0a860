/*
 * Builds pictures from PNG files or from pixels in memory: LoadPicture reads and decodes the file
 * and passes the pixels to MakePicture, which wraps them in a texture.
 */
#include "platform/graphics/picture.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/picture_decoding.h"

c_Image::c_Image(String name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

c_Image::~c_Image() = default;

c_Image* MakePicture(const String& name, PicturePixels pixels) {
  c_Image* image = AllocateObject<c_Image>(name, pixels.width, pixels.height);
  image->texture = std::make_unique<Texture>(std::move(pixels));
  // Without an open canvas the texture keeps its pixels until a later draw uploads them.
  if (DrawContext* context = CurrentDrawContext()) context->Upload(*image->texture);
  return image;
}

c_Image* LoadPicture(const String& path) {
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(ResolveDataPath(path), bytes)) return nullptr;
  std::optional<PicturePixels> pixels = DecodePicture(bytes);
  if (!pixels) return nullptr;
  return MakePicture(path, std::move(*pixels));
}
