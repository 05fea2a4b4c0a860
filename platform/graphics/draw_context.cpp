/*
 * Keeps one draw context current and turns its draw operations into canvas calls. It holds colour
 * in 0 to 255 and alpha in 0 to 1, and passes premultiplied colours to the canvas. The
 * constructor, ResetState, SetColor and SetAlpha each end in ApplyColor, so the canvas colour
 * follows the state after each of them.
 */
#include "platform/graphics/draw_context.h"

#include <utility>

namespace {

std::unique_ptr<DrawContext> current;

}  // namespace

DrawContext::DrawContext(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) { ApplyColor(); }

void DrawContext::ApplyColor() {
  const float alpha = state_.alpha;
  // Premultiplied: red 255 with alpha 0.5 gives a canvas red of 0.5 and an alpha of 0.5.
  canvas_->SetColor(state_.red / 255.0f * alpha, state_.green / 255.0f * alpha, state_.blue / 255.0f * alpha, alpha);
}

void DrawContext::ResetState() {
  state_ = DrawState();
  // The canvas reset leaves its colour apart, so ApplyColor sends the reset white again after it.
  canvas_->Reset();
  ApplyColor();
}

void DrawContext::Clear(float red, float green, float blue) {
  canvas_->Clear(red / 255.0f, green / 255.0f, blue / 255.0f);
}

void DrawContext::SetColor(float red, float green, float blue) {
  state_.red = red;
  state_.green = green;
  state_.blue = blue;
  ApplyColor();
}

void DrawContext::SetAlpha(float alpha) {
  state_.alpha = alpha;
  ApplyColor();
}

void DrawContext::DrawPicture(c_Image* image, float x, float y) {
  if (image && image->texture) canvas_->DrawRegion(*image->texture, x, y, 0, 0, image->Width(), image->Height());
}

void DrawContext::DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) {
  if (image && image->texture) canvas_->DrawRegion(*image->texture, x, y, srcX, srcY, srcWidth, srcHeight);
}

void DrawContext::DrawLine(float x1, float y1, float x2, float y2) { canvas_->DrawLine(x1, y1, x2, y2); }

void DrawContext::DrawText(const String& text, float x, float y, float alignX, float alignY) {
  const c_Font* font = selectedFont_ ? selectedFont_.get() : defaultFont_.get();
  if (!font) return;
  LayOutText(*font, text, x, y, alignX, alignY, placements_);
  for (const GlyphPlacement& placement : placements_) {
    const c_Glyph& glyph = *placement.glyph;
    // A glyph on a page the font lacks, or on a page with no texture, is skipped and the rest of
    // the text is still drawn.
    if (!font->pages || glyph.page < 0 || glyph.page >= font->pages->Length()) continue;
    c_Image* page = (*font->pages)[glyph.page];
    if (!page || !page->texture) continue;
    canvas_->DrawRegion(*page->texture, placement.x, placement.y, glyph.x, glyph.y, glyph.width, glyph.height);
  }
}

DrawContext* CurrentDrawContext() { return current.get(); }

void UseDrawContext(std::unique_ptr<DrawContext> context) {
  // Resetting first destroys the old context and its canvas while CurrentDrawContext returns null.
  current.reset();
  current = std::move(context);
}
