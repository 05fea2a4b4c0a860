#pragma once
// Drawing in window pixels: origin top-left, y down, 640 x 480.
//
//   c_Image* ball = LoadPicture(MakeString("ball.png"));
//   SetDrawColor(255, 255, 255);   // 0 to 255
//   SetDrawAlpha(0.4f);            // 0 to 1
//   DrawPicture(ball, 256, 112);   // top-left corner at (256, 112)
//   SelectFont(small);             // a strip font (strip_font.h); null: the default font
//   DrawTextLine(MakeString("hi"), 0, 20, 0, 0);
//
// Draw state (colour, alpha, font) stays in force until changed;
// ResetDrawState restores white, alpha 1, premultiplied-alpha blending and the
// identity matrix, and keeps the selected font. Pictures are premultiplied at
// load. A null picture draws nothing. Calls go to the draw context of the open
// canvas (OpenGL in the window, none in tools and tests); a recording
// (draw_recording.h) sees every call as it was made. The selected font belongs
// to the open canvas: a new canvas starts with the default font, which is
// built into the platform and covers the characters 32 to 126.

#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"

void ResetDrawState();
void ClearScreen(float red, float green, float blue);
void SetDrawColor(float red, float green, float blue);
void SetDrawAlpha(float alpha);
void DrawPicture(c_Image* image, float x, float y);
void DrawPictureRegion(c_Image* image, float x, float y, int srcX, int srcY, int srcWidth, int srcHeight);
void DrawLineSegment(float x1, float y1, float x2, float y2);
void SelectFont(c_Font* font);
// With both alignments 0, x is the left edge and y the top of the line; a
// character without a glyph is skipped without advance.
void DrawTextLine(const String& text, int x, int y, float alignX, float alignY);
