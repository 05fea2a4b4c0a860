/*
 * Stores the log pointer and copies pictures and fonts into plain values for the records.
 */
#include "platform/graphics/draw_recording.h"

#include <utility>

#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"

namespace {

std::vector<DrawCall>* recording = nullptr;

}  // namespace

void RecordDrawCalls(std::vector<DrawCall>* log) { recording = log; }

void LogDrawCall(DrawCall call) {
  if (recording) recording->push_back(std::move(call));
}

std::optional<LoggedPicture> LoggedPictureOf(const c_Image* image) {
  if (!image) return std::nullopt;
  return LoggedPicture{image->Name(), image->Width(), image->Height()};
}

LoggedFont LoggedFontOf(const c_Font* font) {
  if (!font) return std::nullopt;
  // A font is logged by its first page's name; a font with no pages, or with a null first page,
  // gives an empty name.
  const c_Image* strip = font->pages && font->pages->Length() > 0 ? (*font->pages)[0] : nullptr;
  return strip ? strip->Name() : String();
}
