#pragma once
// A log of the draw calls exactly as they are made: frame traces and the
// intro's tests read it.
//
//   std::vector<DrawCall> calls;
//   RecordDrawCalls(&calls);
//   ... Render ...
//   RecordDrawCalls(nullptr);
//
// A call is one of the records below, each field meaning one thing. Pictures
// and fonts are copied into the record as the call is made, so the log stays
// readable after the collector has freed them.

#include <optional>
#include <variant>
#include <vector>

#include "platform/runtime/string.h"

class c_Image;
class c_Font;

// A picture as a draw call used it.
struct LoggedPicture {
  String name;  // the path as passed to LoadPicture
  int width = 0;
  int height = 0;
};

// A font as SelectFont got it: the name of the picture its glyphs come from
// (empty for a font without one); no value for null, the default font.
using LoggedFont = std::optional<String>;

struct ResetCall {};
struct ClearCall {
  float red, green, blue;  // 0 to 255
};
struct ColorCall {
  float red, green, blue;  // 0 to 255
};
struct AlphaCall {
  float alpha;
};
struct FontCall {
  LoggedFont font;
};
struct PictureCall {
  std::optional<LoggedPicture> picture;  // no value for a null picture
  float x, y;
};
struct RegionCall {
  std::optional<LoggedPicture> picture;  // no value for a null picture
  float x, y;
  int srcX, srcY, srcWidth, srcHeight;
};
struct LineCall {
  float x1, y1, x2, y2;
};
struct TextCall {
  String text;
  int x, y;
  float alignX, alignY;
};

using DrawCall =
    std::variant<ResetCall, ClearCall, ColorCall, AlphaCall, FontCall, PictureCall, RegionCall, LineCall, TextCall>;

// Appends every later draw call to log; null stops recording.
void RecordDrawCalls(std::vector<DrawCall>* log);

// The draw operations' side: appends the call to the log set by
// RecordDrawCalls, if there is one.
void LogDrawCall(DrawCall call);

std::optional<LoggedPicture> LoggedPictureOf(const c_Image* image);
LoggedFont LoggedFontOf(const c_Font* font);
