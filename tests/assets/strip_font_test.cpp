// A glyph that spilled over its cell would show in its neighbour's place, so
// the generator refuses such a layout instead of writing it.

#include "tools/asset-gen/strip_font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

std::vector<unsigned char> GlyphFont() {
  std::ifstream in(kGlyphFontPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RefusedCase {
  const char* what;
  bool realFont;
  StripFontLayout layout;
};

TEST(StripFont, RefusesUnreadableFontsAndGlyphsLargerThanTheirCells) {
  const RefusedCase kCases[] = {
      {"not a font", false, kSmallFontLayout},
      {"cells too narrow", true, {32, 91, 8, 20, 18.0f}},
      {"cells too low", true, {32, 91, 16, 12, 18.0f}},
  };
  for (const RefusedCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<unsigned char> font = c.realFont ? GlyphFont() : std::vector<unsigned char>(256, 0);
    EXPECT_THROW(RenderStripFont(font, c.layout), std::runtime_error);
  }
}

}  // namespace
