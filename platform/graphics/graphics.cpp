/*
 * Every draw operation logs its call first and then forwards it to the current draw context. A
 * recording therefore holds the calls even when no canvas is open, and without a context nothing
 * is drawn. Values are logged as the caller gave them, before any conversion.
 */
#include "platform/graphics/graphics.h"

#include "platform/graphics/draw_context.h"
#include "platform/graphics/draw_recording.h"

void ResetDrawState() {
  LogDrawCall(ResetCall{});
  if (DrawContext* context = CurrentDrawContext()) context->ResetState();
}

void ClearScreen(float red, float green, float blue) {
  LogDrawCall(ClearCall{red, green, blue});
  if (DrawContext* context = CurrentDrawContext()) context->Clear(red, green, blue);
}

void SetDrawColor(float red, float green, float blue) {
  LogDrawCall(ColorCall{red, green, blue});
  if (DrawContext* context = CurrentDrawContext()) context->SetColor(red, green, blue);
}

void SetDrawAlpha(float alpha) {
  LogDrawCall(AlphaCall{alpha});
  if (DrawContext* context = CurrentDrawContext()) context->SetAlpha(alpha);
}

void DrawPicture(c_Image* image, float x, float y) {
  // The picture is copied into the record now, so the log still names it after the image is freed.
  LogDrawCall(PictureCall{LoggedPictureOf(image), x, y});
  if (DrawContext* context = CurrentDrawContext()) context->DrawPicture(image, x, y);
}

void DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight) {
  LogDrawCall(RegionCall{LoggedPictureOf(image), x, y, srcX, srcY, srcWidth, srcHeight});
  if (DrawContext* context = CurrentDrawContext()) {
    context->DrawPictureRegion(image, x, y, srcX, srcY, srcWidth, srcHeight);
  }
}

void DrawLineSegment(float x1, float y1, float x2, float y2) {
  LogDrawCall(LineCall{x1, y1, x2, y2});
  if (DrawContext* context = CurrentDrawContext()) context->DrawLine(x1, y1, x2, y2);
}

void SelectFont(c_Font* font) {
  // A null font logs no value, which stands for the default font.
  LogDrawCall(FontCall{LoggedFontOf(font)});
  if (DrawContext* context = CurrentDrawContext()) context->SelectFont(font);
}

void DrawTextLine(const String& text, int x, int y, float alignX, float alignY) {
  LogDrawCall(TextCall{text, x, y, alignX, alignY});
  if (DrawContext* context = CurrentDrawContext()) {
    // Coordinates are logged as ints and only widened to float for the layout.
    context->DrawText(text, static_cast<float>(x), static_cast<float>(y), alignX, alignY);
  }
}
