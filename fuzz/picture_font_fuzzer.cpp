// PNG decoding, a strip font made from the picture and a line laid out in it.
// The PNG decoder ignores the bytes after IEND, so the last bytes of an input
// that has some are free to choose the glyph count, first character and text.
#include <cstdlib>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/picture_decoding.h"
#include "platform/graphics/strip_font.h"
#include "platform/graphics/text_layout.h"

namespace {

void CheckPixels(const PicturePixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) std::abort();
  if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) std::abort();
  for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
    const unsigned char alpha = pixels.rgba[i + 3];
    if (pixels.rgba[i] > alpha || pixels.rgba[i + 1] > alpha || pixels.rgba[i + 2] > alpha) std::abort();
  }
}

void CheckLayout(const c_Font& font, const c_Image& strip, const String& text) {
  std::vector<GlyphPlacement> placements;
  LayOutText(font, text, 3, 5, 0.5f, 1.0f, placements);
  if (placements.size() > static_cast<size_t>(StringLength(text))) std::abort();
  for (const GlyphPlacement& placement : placements) {
    const c_Glyph& glyph = *placement.glyph;
    if (glyph.x < 0 || glyph.y < 0 || glyph.width < 1) std::abort();
    if (glyph.x + glyph.width > strip.Width() || glyph.y + glyph.height > strip.Height()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::optional<PicturePixels> pixels = DecodePicture(std::vector<unsigned char>(data, data + size));
  if (!pixels) return 0;
  CheckPixels(*pixels);
  const size_t tail = size < 16 ? size : 16;
  const int glyphCount = 1 + data[size - 1];
  const int firstChar = data[size - 2] % 128;
  const String text = MakeString(std::string_view(reinterpret_cast<const char*>(data + size - tail), tail));
  {
    Root<c_Image> strip = MakePicture(MakeString("fuzz.png"), std::move(*pixels));
    Root<c_Font> font = MakeStripFont(strip, glyphCount, firstChar);
    if (font) CheckLayout(*font, *strip, text);
  }
  CollectUnreachable();
  return 0;
}
