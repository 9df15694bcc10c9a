/*
 * Tests UTF-8 handling at its edges: decoding one code point, encoding it back, checking whole
 * strings and classing white space. An ill-formed piece still reports a length, so a caller can
 * write one replacement character for it and go on behind it.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

using Engine::Text::DecodeUtf8;

struct DecodeCase {
  std::string_view bytes;
  char32_t codePoint;
  std::size_t length;
  bool valid;
};

// Ill-formed sequences report the maximal part Unicode replaces by one U+FFFD.
TEST(Utf8Test, DecodesOneCodePointOrTheIllFormedPieceToReplace) {
  constexpr char32_t kBad = Engine::Text::kReplacementCharacter;
  for (const DecodeCase& c : {
           // A cut sequence is one piece as long as its usable start: E2 82 gives 2 and F0 9F 8C
           // gives 3. ED A0 already fails at its second byte, because ED allows only 80 to 9F
           // there, so a single byte is replaced.
           DecodeCase{"A", 'A', 1, true},
           DecodeCase{"\xc3\xa9", 0xE9, 2, true},
           DecodeCase{"\xe2\x82\xac", 0x20AC, 3, true},
           DecodeCase{"\xf0\x9f\x8c\xb1", 0x1F331, 4, true},
           DecodeCase{"\xf4\x8f\xbf\xbf", 0x10FFFF, 4, true},
           DecodeCase{"\x80", kBad, 1, false},              // a lone continuation byte
           DecodeCase{"\xc0\xaf", kBad, 1, false},          // overlong lead
           DecodeCase{"\xe0\x80\xaf", kBad, 1, false},      // overlong three-byte form
           DecodeCase{"\xed\xa0\x80", kBad, 1, false},      // a surrogate
           DecodeCase{"\xf4\x90\x80\x80", kBad, 1, false},  // above U+10FFFF
           DecodeCase{"\xf5\x80", kBad, 1, false},
           DecodeCase{"\xe2\x82", kBad, 2, false},  // cut short
           DecodeCase{"\xe2\x82x", kBad, 2, false},
           DecodeCase{"\xf0\x9f\x8c", kBad, 3, false},
       }) {
    auto decoded = DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(decoded.codePoint, c.codePoint) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoded.valid, c.valid) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(Utf8Test, EncodingEveryLengthRoundTrips) {
  // The values sit at the points where the length changes: U+7F takes one byte and U+80 two, U+7FF
  // two and U+800 three, U+10000 four. NUL must be stored as a real byte and not end the text.
  for (char32_t c : {U'\0', U'A', U'\x7f', U'\x80', U'\x7ff', U'\x800', U'\xfffd', U'\x10000', U'\x10ffff'}) {
    std::string text;
    Engine::Text::AppendUtf8(text, c);
    auto decoded = DecodeUtf8(text, 0);
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.codePoint, c);
    EXPECT_EQ(decoded.length, text.size());
  }
  EXPECT_TRUE(Engine::Text::IsValidUtf8("Gras \xc3\xa9t\xc3\xa9"));
  EXPECT_FALSE(Engine::Text::IsValidUtf8("Gras \xc3"));
}

TEST(Utf8Test, WhiteSpaceIsUnicodesSet) {
  for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\x85', U'\xa0', U'\x1680', U'\x2000', U'\x200a',
                     U'\x2028', U'\x2029', U'\x202f', U'\x205f', U'\x3000'})
    EXPECT_TRUE(Engine::Text::IsWhiteSpace(c)) << static_cast<unsigned>(c);
  // U+200B, U+FEFF and U+180E look like spaces or have no width, but they lack Unicode's
  // White_Space property.
  for (char32_t c : {U'A', U'\0', U'\x200b', U'\xfeff', U'\x180e', U'\x1f'})
    EXPECT_FALSE(Engine::Text::IsWhiteSpace(c)) << static_cast<unsigned>(c);
}

}  // namespace
