#pragma once
// Pictures: PNG files decoded to premultiplied RGBA, or pixels made in memory.
//
//   c_Image* ball = LoadPicture(MakeString("ball.png"));
//   DrawPicture(ball, 256, 112);   // graphics.h
//
// A picture's texture is uploaded to the open canvas as soon as there is one:
// at load, or at its first draw.

#include <memory>

#include "platform/graphics/picture_pixels.h"
#include "platform/graphics/texture.h"
#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

class c_Image : public Object {
 public:
  c_Image(String name, int width, int height);
  ~c_Image() override;

  const String& Name() const { return name_; }  // the path as passed to LoadPicture
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The pixels until a canvas uploads them, then the canvas's copy (released
  // with the picture); null for a picture made without pixels.
  std::unique_ptr<Texture> texture;

 private:
  String name_;
  int width_;
  int height_;
};

// A PNG, decoded to 8-bit RGBA with alpha premultiplied; one frame, handle at
// the top-left. Relative paths are looked up in the data folder. Null for a
// missing or undecodable file, with nothing reported.
c_Image* LoadPicture(const String& path);

// A picture named name holding pixels: the PNG loader's and the default font's.
c_Image* MakePicture(const String& name, PicturePixels pixels);
