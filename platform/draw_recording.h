#pragma once
// A log of the draw calls exactly as they are made: frame traces and the
// intro's tests read it.
//
//   std::vector<DrawCall> calls;
//   RecordDrawCalls(&calls);
//   ... Render ...
//   RecordDrawCalls(nullptr);

#include <vector>

#include "platform/runtime/string.h"

class c_Image;
class c_Font;

struct DrawCall {
  enum class Kind { kReset, kClear, kColor, kAlpha, kFont, kPicture, kRegion, kLine, kText };
  Kind kind;
  float values[4] = {0, 0, 0, 0};  // clear/color: r g b; alpha: a; picture, region: x y; line: x1 y1 x2 y2
  int source[4] = {0, 0, 0, 0};    // region: srcX srcY srcW srcH; text: x y
  const c_Image* image = nullptr;  // picture, region
  const c_Font* font = nullptr;    // font (null: the default font)
  String text;                     // text
  float align[2] = {0, 0};         // text
};

// Appends every later draw call to log; null stops recording.
void RecordDrawCalls(std::vector<DrawCall>* log);
