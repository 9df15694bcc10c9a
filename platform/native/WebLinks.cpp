/*
 * Decides from the text alone whether an address may be opened: first length and scheme, then each
 * character, then the host.
 */
#include "platform/native/WebLinks.h"

#include "engine/text/Ascii.h"

namespace Platform {

using Engine::Text::StartsWithNoCase;

namespace {

constexpr std::size_t kMaxLinkLength = 2048;

bool IsPlainCharacter(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>' && c != '`';
}

}  // namespace

bool IsWebLink(std::string_view url) {
  if (url.empty() || url.size() > kMaxLinkLength) return false;
  std::size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (char c : url)
    if (!IsPlainCharacter(c)) return false;
  // The host starts at rest. When a third slash directly follows the two of https, hostEnd equals
  // rest (8), so the host is empty and the link refused.
  std::size_t hostEnd = url.find_first_of("/?#", rest);
  std::string_view host = url.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace Platform
