#pragma once
// Pictures and drawing in window pixels: origin top-left, y down, 640 x 480.
//
//   c_Image* ball = LoadPicture(MakeString("ball.png"));
//   SetDrawColor(255, 255, 255);   // 0 to 255
//   SetDrawAlpha(0.4f);            // 0 to 1
//   DrawPicture(ball, 256, 112);   // top-left corner at (256, 112)
//
// Draw state (colour, alpha, font) stays in force until changed;
// ResetDrawState restores white, alpha 1, premultiplied-alpha blending and the
// identity matrix, and keeps the selected font. Pictures are premultiplied at
// load. A null picture draws nothing. Calls go to the current canvas (OpenGL in
// the window, none in tools and tests); a recording (draw_recording.h) sees
// every call as it was made.

#include <memory>

#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

class Texture;

class c_Image : public Object {
 public:
  c_Image(String name, int width, int height);
  ~c_Image() override;

  const String& Name() const { return name_; }  // the path as passed to LoadPicture
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The pixels until a canvas uploads them, then the GL texture (deleted with
  // the picture); null for a picture made without pixels.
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

void ResetDrawState();
void ClearScreen(float red, float green, float blue);
void SetDrawColor(float red, float green, float blue);
void SetDrawAlpha(float alpha);
void DrawPicture(c_Image* image, float x, float y);
void DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight);
void DrawLineSegment(float x1, float y1, float x2, float y2);
