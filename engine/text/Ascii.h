#pragma once
// Comparisons of ASCII text (schemes, keywords) that must not depend on the locale.
#include <string_view>

namespace Engine::Text {

// Whether text starts with prefix, A-Z matched as a-z; prefix is given in lower case.
constexpr bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerPrefix[i]) return false;
  }
  return true;
}

}  // namespace Engine::Text
