#pragma once
// What drawing on one canvas keeps while the canvas is open: the canvas, the
// draw state (colour and alpha), the selected font and the default font. The
// draw operations (graphics.h, font.h) are thin calls into the current
// context; without one they draw nothing. A new context starts with the reset
// draw state and no font selected.

#include <memory>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/text_layout.h"
#include "platform/runtime/object.h"

class DrawContext {
 public:
  explicit DrawContext(std::unique_ptr<Canvas> canvas);
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  // Made on this context's canvas, for text drawn while no font is selected.
  void SetDefaultFont(c_Font* font) { defaultFont_ = font; }

  void Upload(Texture& texture) { canvas_->Upload(texture); }
  // White, alpha 1, the canvas reset; the selected font stays.
  void ResetState();
  void Clear(float red, float green, float blue);  // 0 to 255
  void SetColor(float red, float green, float blue);
  void SetAlpha(float alpha);
  void DrawPicture(c_Image* image, float x, float y);
  void DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight);
  void DrawLine(float x1, float y1, float x2, float y2);
  void SelectFont(c_Font* font) { selectedFont_ = font; }  // null: the default font
  void DrawText(const String& text, float x, float y, float alignX, float alignY);

 private:
  struct DrawState {
    float red = 255;
    float green = 255;
    float blue = 255;
    float alpha = 1;
  };

  void ApplyColor();

  std::unique_ptr<Canvas> canvas_;
  DrawState state_;
  Root<c_Font> selectedFont_;
  Root<c_Font> defaultFont_;
  std::vector<GlyphPlacement> placements_;
};

// The context of the open canvas; null while none is open.
DrawContext* CurrentDrawContext();
// Closes the current context (and its canvas) and makes context the current one.
void UseDrawContext(std::unique_ptr<DrawContext> context);
