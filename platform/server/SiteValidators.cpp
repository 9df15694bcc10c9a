/*
 * Builds a file's ETag and Last-Modified from its metadata, without reading its contents, and
 * compares them with what a client sends back.
 */
#include "platform/server/SiteValidators.h"

#include <chrono>
#include <ctime>
#include <string_view>

#include "game/foundation/text/TextPieces.h"

namespace LocalServices {
namespace {

using Utilities::Text::Trim;

std::string HttpDate(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

// Drops the weak mark, so W/"5-1" and "5-1" compare equal; the quotes stay part of the tag.
std::string_view Opaque(std::string_view tag) { return tag.starts_with("W/") ? tag.substr(2) : tag; }

}  // namespace

std::optional<SiteValidators> ValidatorsOf(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  auto stamp = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  auto since = std::chrono::file_clock::to_sys(stamp).time_since_epoch();
  auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  // A 120-byte file stamped 1.5 s after the epoch gets W/"120-1500000000" and "Thu, 01 Jan 1970
  // 00:00:01 GMT", so the tag can tell apart two writes within one second.
  return SiteValidators{"W/\"" + std::to_string(size) + "-" + std::to_string(nanos) + "\"",
                        HttpDate(static_cast<std::time_t>(seconds))};
}

bool StillFresh(const SiteValidators& mine, const std::string& ifNoneMatch, const std::string& ifModifiedSince) {
  if (!ifNoneMatch.empty()) {
    std::string_view rest = ifNoneMatch;
    while (!rest.empty()) {
      // Our own tag holds no comma, so splitting here cannot cut a matching one.
      auto comma = rest.find(',');
      std::string_view tag = Trim(rest.substr(0, comma));
      if (tag == "*" || Opaque(tag) == Opaque(mine.etag)) return true;
      rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    // A list without a match settles it: the date is not consulted, even if it is equal.
    return false;
  }
  return !ifModifiedSince.empty() && Trim(ifModifiedSince) == mine.lastModified;
}

}  // namespace LocalServices
