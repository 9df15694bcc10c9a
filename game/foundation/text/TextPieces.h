#pragma once
// The two cuts every little text format of the game needs. ASCII white space only (space, tab,
// line feed, vertical tab, form feed, carriage return): whatever the C locale says, a byte of a
// UTF-8 letter is never taken for a blank.
#include <string_view>
#include <vector>

namespace Utilities::Text {

constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// "a|b||c" → {"a", "b", "", "c"}; an empty text is one empty piece.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    auto at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace Utilities::Text
