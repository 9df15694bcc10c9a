/*
 * Walks text one code point at a time, either to replace ill-formed bytes or to find where the
 * text proper begins and ends. Trimming returns a view into its argument, so the caller must keep
 * that text alive.
 */
#include "game/localisation/Utf8Text.h"

#include "engine/text/Utf8.h"

namespace Kestrova {

std::string SanitizeUtf8(std::string_view text) {
  if (Engine::Text::IsValidUtf8(text)) return std::string(text);
  std::string clean;
  // U+FFFD takes three bytes and may stand in for a single bad one, so the result can outgrow the
  // input.
  clean.reserve(text.size() + 8);
  for (std::size_t at = 0; at < text.size();) {
    Engine::Text::DecodedCodePoint decoded = Engine::Text::DecodeUtf8(text, at);
    if (decoded.valid)
      clean.append(text.substr(at, decoded.length));
    else
      Engine::Text::AppendUtf8(clean, Engine::Text::kReplacementCharacter);
    at += decoded.length;
  }
  return clean;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  // Ill-formed bytes count as text, so nothing past them is trimmed.
  std::size_t begin = text.size(), end = 0;
  for (std::size_t at = 0; at < text.size();) {
    Engine::Text::DecodedCodePoint decoded = Engine::Text::DecodeUtf8(text, at);
    if (!decoded.valid || !Engine::Text::IsWhiteSpace(decoded.codePoint)) {
      // A begin equal to text.size() means nothing but white space so far; at is below that size
      // inside the loop.
      if (begin == text.size()) begin = at;
      // Moves on with each code point that is kept, so inner blanks survive: " a b " ends with
      // begin 1 and end 4, giving "a b".
      end = at + decoded.length;
    }
    at += decoded.length;
  }
  if (begin == text.size()) return text.substr(text.size());
  return text.substr(begin, end - begin);
}

}  // namespace Kestrova
