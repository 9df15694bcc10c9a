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

// Appends the UTF-8 form of a scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// Unicode's White_Space property.
bool IsWhiteSpace(char32_t codePoint);

}  // namespace Engine::Text
