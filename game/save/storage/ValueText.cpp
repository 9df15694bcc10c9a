/*
 * Turns ints, floats and bools into text and back without consulting the locale. The number
 * parsers trim, drop a leading plus and then share FromChars, which accepts a text only as a
 * whole.
 */
#include "game/save/storage/ValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/foundation/text/TextPieces.h"

namespace CoreScripts::Saves::ValueText {

namespace {

using Utilities::Text::Trim;

// from_chars takes no leading '+'; a sign followed by another sign stays an error.
std::string_view DropPlus(std::string_view text) {
  // "+5" becomes "5", while "+-5" keeps its plus and is then refused by from_chars. The size test
  // comes first because text[1] is read.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> FromChars(std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters such as "12abc"; a number out of range for T arrives
  // as an error and also gives nullopt.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatInt(int value) { return std::to_string(value); }

std::string FormatFloat(float value) {
  char buffer[32];
  // With 7 digits 0.5 gives "0.5" and 12345678 gives "1.234568e+07", whose 'e' is made a capital
  // below.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return FromChars<int>(DropPlus(Trim(text))); }

std::optional<float> ParseFloat(std::string_view text) {
  text = DropPlus(Trim(text));
  std::string digits;
  digits.reserve(text.size());
  bool inWholePart = true;
  for (char c : text) {
    if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
    if (c == ',') {
      // "1,234.5" is read as 1234.5, but "1.5,0" is refused because its comma follows the point.
      if (!inWholePart) return std::nullopt;
      continue;
    }
    digits += c;
  }
  return FromChars<float>(digits);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  auto equalsIgnoringCase = [text](std::string_view word) {
    // Passing both ends makes equal compare lengths too, so "tru" does not match.
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

}  // namespace CoreScripts::Saves::ValueText
