/*
 * Table-driven checks of DecodeText: a UTF-16 mark picks the byte order and an odd last byte is
 * dropped, a leading UTF-8 mark is dropped, valid UTF-8 of up to three bytes a character decodes,
 * and any invalid, cut or four-byte sequence makes every byte one unit, the leading mark still
 * dropped.
 */
#include "platform/files/text_decoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace std::string_literals;

struct TextCase {
  std::string name;
  // Literals holding a 0x00 byte use the s suffix, so "a\0b"s keeps all three bytes instead of
  // ending at the zero.
  std::string bytes;
  std::u16string text;
};

// On failure gtest prints only the case name instead of the raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class DecodeTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(DecodeTextCases, GiveTheseUnits) {
  const TextCase& c = GetParam();
  EXPECT_EQ(DecodeText(c.bytes).View(), std::u16string_view(c.text));
}

// The last argument names each instance after its case, so the names must be distinct and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTextCases,
    testing::Values(TextCase{"Empty", "", u""}, TextCase{"Ascii", "P4m", u"P4m"},
                    TextCase{"Utf16BigEndian", "\xFE\xFF\x00\x41\x20\xAC"s, u"A\u20AC"},
                    TextCase{"Utf16LittleEndian", "\xFF\xFE\x41\x00\xAC\x20"s, u"A\u20AC"},
                    TextCase{"Utf16OddLengthDropsLastByte", "\xFF\xFE\x41\x00\x42"s, u"A"},
                    TextCase{"Utf16MarkAlone", "\xFE\xFF", u""},
                    TextCase{"Utf8MarkDropped",
                             "\xEF\xBB\xBF"
                             "abc",
                             u"abc"},
                    TextCase{"Utf8TwoAndThreeByteSequences", "a\xC3\xA9\xE2\x82\xAC", u"a\u00E9\u20AC"},
                    TextCase{"Utf8MarkThenValid", "\xEF\xBB\xBF\xC3\xA9", u"\u00E9"},
                    TextCase{"InvalidUtf8IsOneUnitPerByte", "a\xE9z", u"a\u00E9z"},
                    TextCase{"BytesAboveAsciiOutsideUtf8", "\x80\xFF\x04", u"\u0080\u00FF\u0004"},
                    TextCase{"SequenceCutByEndFallsBack", "ab\xE2\x82", u"ab\u00E2\u0082"},
                    TextCase{"FourByteSequenceFallsBack", "\xF0\x9F\x98\x80", u"\u00F0\u009F\u0098\u0080"},
                    TextCase{"OneBadSequenceAnywhereFallsBackForAll", "\xC3\xA9 \xFF", u"\u00C3\u00A9 \u00FF"},
                    TextCase{"MarkThenInvalidDropsOnlyTheMark", "\xEF\xBB\xBF\x04\x80P", u"\u0004\u0080P"},
                    TextCase{"MarkBytesLaterAreText", "a\xEF\xBB\xBF", u"a\uFEFF"},
                    TextCase{"NulBytesKept", "a\0b"s, u"a\0b"s}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

}  // namespace
