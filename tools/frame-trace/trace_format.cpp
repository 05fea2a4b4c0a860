/*
 * Turns each recorded draw call into one text line. std::visit hands the call to the LineWriter
 * overload for its kind, which writes the kind's name and then its fields, each after a space.
 * Colours and alpha print as decimals, positions as float bits.
 */
#include "tools/frame-trace/trace_format.h"

#include <cstdio>
#include <variant>

#include "tools/trace-support/trace_numbers.h"

namespace {

void AppendNumber(std::string& out, float value) {
  char text[32];
  // Nine significant digits are enough to print any float so that it reads back unchanged.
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

void AppendPictureName(std::string& out, const std::optional<LoggedPicture>& picture) {
  out += ' ';
  out += picture ? picture->name.ToBytes() : "null";
}

void AppendQuoted(std::string& out, const String& text) {
  out += " \"";
  for (const char byte : text.ToBytes()) {
    // Escaping quote and backslash keeps a quote inside the text from ending the field early.
    if (byte == '"' || byte == '\\') out += '\\';
    out += byte;
  }
  out += '"';
}

// An absent font never matches, even against an absent trace font.
bool SameFont(const LoggedFont& a, const LoggedFont& b) { return a && b && StringsEqual(*a, *b); }

const char* FontName(const LoggedFont& font, const TraceFonts& fonts) {
  if (!font) return "default";
  // The checks run in this order, so a font equal to both prints as small.
  if (SameFont(font, fonts.small)) return "small";
  if (SameFont(font, fonts.big)) return "big";
  return "other";
}

// Appends one call's line without its newline.
struct LineWriter {
  std::string& out;
  const TraceFonts& fonts;

  void operator()(const ResetCall&) const { out += "reset"; }
  void operator()(const ClearCall& call) const { AppendColor("clear", call.red, call.green, call.blue); }
  void operator()(const ColorCall& call) const { AppendColor("color", call.red, call.green, call.blue); }
  void operator()(const AlphaCall& call) const {
    out += "alpha";
    AppendNumber(out, call.alpha);
  }
  void operator()(const FontCall& call) const {
    out += "font ";
    out += FontName(call.font, fonts);
  }
  void operator()(const PictureCall& call) const {
    out += "picture";
    AppendPictureName(out, call.picture);
    AppendBits(out, call.x);
    AppendBits(out, call.y);
  }
  void operator()(const RegionCall& call) const {
    out += "region";
    AppendPictureName(out, call.picture);
    AppendBits(out, call.x);
    AppendBits(out, call.y);
    // The source rectangle prints as integers: x, y, width, height.
    for (const int value : {call.srcX, call.srcY, call.srcWidth, call.srcHeight}) AppendInt(out, value);
  }
  void operator()(const LineCall& call) const {
    out += "line";
    for (const float value : {call.x1, call.y1, call.x2, call.y2}) AppendBits(out, value);
  }
  void operator()(const TextCall& call) const {
    out += "text";
    // The text position prints as plain integers, not float bits.
    AppendInt(out, call.x);
    AppendInt(out, call.y);
    AppendQuoted(out, call.text);
  }

  void AppendColor(const char* name, float red, float green, float blue) const {
    out += name;
    for (const float value : {red, green, blue}) AppendNumber(out, value);
  }
};

}  // namespace

void AppendDrawCall(std::string& out, const DrawCall& call, const TraceFonts& fonts) {
  // std::visit needs an overload for every kind of DrawCall, or the call does not compile.
  std::visit(LineWriter{out, fonts}, call);
  out += '\n';
}
