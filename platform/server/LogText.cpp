/*
 * Escapes text so that it stays on one log line in printable ASCII: a newline becomes \x0a, and a
 * backslash is doubled so that it cannot pass for an escape.
 */
#include "platform/server/LogText.h"

namespace LocalServices {

std::string LogText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte >= 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace LocalServices
