/*
 * Decodes, checks and writes UTF-8 by code point, and classifies white space. DecodeUtf8 takes the
 * rule for the lead byte and tests each continuation byte against it; IsValidUtf8 walks a text by
 * the lengths it returns. Bad input is reported in the result, not thrown, with a length of at
 * least 1, so a loop that advances by it always moves on.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine::Text {

namespace {

struct LeadRule {
  int trailing;      // continuation bytes that follow
  std::uint8_t low;  // the allowed range of the first continuation byte
  std::uint8_t high;
  char32_t bits;  // the lead byte's payload
};

// Which continuation bytes may follow a lead byte; trailing < 0 for a byte that starts nothing.
LeadRule RuleOf(std::uint8_t lead) {
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF, lead & 0x1Fu};
  if (lead == 0xE0) return {2, 0xA0, 0xBF, 0};
  // Must be tested before the E1 to EF range below, which also contains 0xED and would let
  // surrogates through.
  if (lead == 0xED) return {2, 0x80, 0x9F, 0xD};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF, lead & 0x0Fu};
  if (lead == 0xF0) return {3, 0x90, 0xBF, 0};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF, lead & 0x07u};
  if (lead == 0xF4) return {3, 0x80, 0x8F, 4};  // nothing above U+10FFFF
  return {-1, 0, 0, 0};
}

}  // namespace

DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at) {
  auto lead = static_cast<std::uint8_t>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  LeadRule rule = RuleOf(lead);
  if (rule.trailing < 0) return {kReplacementCharacter, 1, false};
  char32_t codePoint = rule.bits;
  std::size_t length = 1;
  for (int i = 0; i < rule.trailing; ++i, ++length) {
    if (at + length >= text.size()) return {kReplacementCharacter, length, false};
    auto byte = static_cast<std::uint8_t>(text[at + length]);
    std::uint8_t low = i == 0 ? rule.low : 0x80, high = i == 0 ? rule.high : 0xBF;
    // The offending byte is not counted, so the next decode starts on it: E2 82 41 gives an error
    // of length 2, then the letter A.
    if (byte < low || byte > high) return {kReplacementCharacter, length, false};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  return {codePoint, length, true};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    DecodedCodePoint decoded = DecodeUtf8(text, at);
    if (!decoded.valid) return false;
    at += decoded.length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace Engine::Text
