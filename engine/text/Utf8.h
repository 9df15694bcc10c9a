#pragma once
// Reading and writing UTF-8 one code point at a time, strictly: no overlong forms, no surrogates,
// nothing above U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCodePoint {
  char32_t codePoint;  // kReplacementCharacter when !valid
  std::size_t length;  // bytes read; for an ill-formed sequence, its maximal valid beginning (at least 1)
  bool valid;
};

// The code point that starts at text[at] (at < text.size()). An ill-formed sequence is reported
// as one piece of the length Unicode recommends replacing by one U+FFFD.
DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// Whether the byte continues a multi-byte sequence (10xxxxxx) rather than starting a code point.
constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the code point after the one starting at text[at] starts: past at and every continuation
// byte after it, whether or not the sequence is well formed.
constexpr std::size_t NextCodePoint(std::string_view text, std::size_t at) {
  ++at;
  while (at < text.size() && IsUtf8Continuation(text[at])) ++at;
  return at;
}

// Appends the UTF-8 form of a scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// Unicode's White_Space property.
bool IsWhiteSpace(char32_t codePoint);

}  // namespace Engine::Text
