#include "platform/graphics/graphics.h"

#include <utility>

#include "platform/backends/gl_canvas.h"
#include "platform/files/files.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/default_font.h"
#include "platform/graphics/draw_call_log.h"
#include "platform/graphics/picture_decoding.h"

namespace {

std::unique_ptr<GlCanvas> canvas;

struct DrawState {
  float red = 255;
  float green = 255;
  float blue = 255;
  float alpha = 1;
};
DrawState state;

void ApplyColor() {
  if (!canvas) return;
  const float alpha = state.alpha;
  canvas->SetColor(state.red / 255.0f * alpha, state.green / 255.0f * alpha, state.blue / 255.0f * alpha, alpha);
}

}  // namespace

c_Image::c_Image(String name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

c_Image::~c_Image() = default;

c_Image* MakePicture(const String& name, PicturePixels pixels) {
  c_Image* image = AllocateObject<c_Image>(name, pixels.width, pixels.height);
  image->texture = std::make_unique<Texture>(std::move(pixels));
  if (canvas) canvas->Upload(*image->texture);
  return image;
}

c_Image* LoadPicture(const String& path) {
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(ResolveDataPath(path), bytes)) return nullptr;
  std::optional<PicturePixels> pixels = DecodePicture(bytes);
  if (!pixels) return nullptr;
  return MakePicture(path, std::move(*pixels));
}

GlCanvas* CurrentGlCanvas() { return canvas.get(); }

void UseOpenGlCanvas(int width, int height) {
  CloseCanvas();
  canvas = std::make_unique<GlCanvas>(width, height);
  ApplyColor();
  OpenDefaultFont();
}

void CloseCanvas() {
  if (!canvas) return;
  CloseDefaultFont();
  canvas.reset();
}

void ResetDrawState() {
  LogDrawCall(ResetCall{});
  state = DrawState();
  if (!canvas) return;
  canvas->Reset();
  ApplyColor();
}

void ClearScreen(float red, float green, float blue) {
  LogDrawCall(ClearCall{red, green, blue});
  if (canvas) canvas->Clear(red / 255.0f, green / 255.0f, blue / 255.0f);
}

void SetDrawColor(float red, float green, float blue) {
  LogDrawCall(ColorCall{red, green, blue});
  state.red = red;
  state.green = green;
  state.blue = blue;
  ApplyColor();
}

void SetDrawAlpha(float alpha) {
  LogDrawCall(AlphaCall{alpha});
  state.alpha = alpha;
  ApplyColor();
}

void DrawPicture(c_Image* image, float x, float y) {
  LogDrawCall(PictureCall{LoggedPictureOf(image), x, y});
  if (canvas && image && image->texture) {
    canvas->DrawRegion(*image->texture, x, y, 0, 0, image->Width(), image->Height());
  }
}

void DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) {
  LogDrawCall(RegionCall{LoggedPictureOf(image), x, y, srcX, srcY, srcWidth, srcHeight});
  if (canvas && image && image->texture) canvas->DrawRegion(*image->texture, x, y, srcX, srcY, srcWidth, srcHeight);
}

void DrawLineSegment(float x1, float y1, float x2, float y2) {
  LogDrawCall(LineCall{x1, y1, x2, y2});
  if (canvas) canvas->DrawLine(x1, y1, x2, y2);
}
