#include "game/sdk/native/NativePayload.h"

#include <array>

namespace Kestrova::NativePayload {

namespace {

// NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR break lines in some viewers too.
constexpr std::array<std::string_view, 3> kUnicodeBreaks{"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

std::size_t UnicodeBreakAt(std::string_view text, std::size_t i) {
  for (std::string_view mark : kUnicodeBreaks)
    if (text.substr(i, mark.size()) == mark) return mark.size();
  return 0;
}

}  // namespace

std::string ForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::size_t skip = UnicodeBreakAt(text, i)) {
      i += skip - 1;
      continue;
    }
    char c = text[i];
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\r') continue;
    out += (byte < 0x20 || byte == 0x7f) ? ' ' : c;
  }
  return out;
}

}  // namespace Kestrova::NativePayload
