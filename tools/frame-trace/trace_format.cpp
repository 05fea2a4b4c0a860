#include "tools/frame-trace/trace_format.h"

#include <cstdio>

#include "platform/graphics.h"
#include "tools/trace-support/trace_numbers.h"

namespace {

void AppendNumber(std::string& out, float value) {
  char text[32];
  std::snprintf(text, sizeof text, " %.9g", static_cast<double>(value));
  out += text;
}

void AppendBits(std::string& out, float value) {
  out += ' ';
  out += FloatBits(value);
}

void AppendInt(std::string& out, int value) {
  out += ' ';
  out += std::to_string(value);
}

void AppendImageName(std::string& out, const c_Image* image) {
  out += ' ';
  out += image ? image->Name().ToBytes() : "null";
}

void AppendQuoted(std::string& out, const String& text) {
  out += " \"";
  for (const char byte : text.ToBytes()) {
    if (byte == '"' || byte == '\\') out += '\\';
    out += byte;
  }
  out += '"';
}

const char* FontName(const c_Font* font, const TraceFonts& fonts) {
  if (!font) return "default";
  if (font == fonts.small) return "small";
  if (font == fonts.big) return "big";
  return "other";
}

}  // namespace

void AppendDrawCall(std::string& out, const DrawCall& call, const TraceFonts& fonts) {
  switch (call.kind) {
    case DrawCall::Kind::kReset:
      out += "reset";
      break;
    case DrawCall::Kind::kClear:
    case DrawCall::Kind::kColor:
      out += call.kind == DrawCall::Kind::kClear ? "clear" : "color";
      for (int i = 0; i < 3; ++i) AppendNumber(out, call.values[i]);
      break;
    case DrawCall::Kind::kAlpha:
      out += "alpha";
      AppendNumber(out, call.values[0]);
      break;
    case DrawCall::Kind::kFont:
      out += "font ";
      out += FontName(call.font, fonts);
      break;
    case DrawCall::Kind::kPicture:
      out += "picture";
      AppendImageName(out, call.image);
      AppendBits(out, call.values[0]);
      AppendBits(out, call.values[1]);
      break;
    case DrawCall::Kind::kRegion:
      out += "region";
      AppendImageName(out, call.image);
      AppendBits(out, call.values[0]);
      AppendBits(out, call.values[1]);
      for (int i = 0; i < 4; ++i) AppendInt(out, call.source[i]);
      break;
    case DrawCall::Kind::kLine:
      out += "line";
      for (int i = 0; i < 4; ++i) AppendBits(out, call.values[i]);
      break;
    case DrawCall::Kind::kText:
      out += "text";
      AppendInt(out, call.source[0]);
      AppendInt(out, call.source[1]);
      AppendQuoted(out, call.text);
      break;
  }
  out += '\n';
}
