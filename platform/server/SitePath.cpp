/*
 * Maps a request path to a file on disk and a file name to its content type. The path is checked
 * first as text, segment by segment, then joined to the folder and resolved on disk, where the
 * result is compared with the folder again. A refused name and a missing file both come back as
 * the same empty optional.
 */
#include "platform/server/SitePath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

namespace LocalServices {
namespace {

namespace fs = std::filesystem;

// One segment of the request path: a plain name, never "..", "." or a hidden name.
bool PlainSegment(std::string_view segment) {
  if (segment.empty() || segment.front() == '.') return false;
  // The cast matters where char is signed: bytes of UTF-8 names are negative there and would count
  // as control characters.
  return std::none_of(segment.begin(), segment.end(), [](char c) {
    return c == '\\' || c == '\0' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}

std::optional<fs::path> RelativeFromRequest(std::string_view requestPath) {
  if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
  fs::path relative;
  std::size_t start = 1;
  // An empty segment is skipped, so "/a//b/" gives a/b, and its final slash then adds index.html.
  while (start <= requestPath.size()) {
    // With no slash left, find returns npos, the largest value, and min turns it into the end of
    // the path.
    std::size_t end = std::min(requestPath.find('/', start), requestPath.size());
    std::string_view segment = requestPath.substr(start, end - start);
    if (!segment.empty()) {
      if (!PlainSegment(segment)) return std::nullopt;
      relative /= fs::path(std::string(segment));
    }
    start = end + 1;
  }
  if (requestPath.back() == '/') relative /= "index.html";
  return relative;
}

// Whether `inner` lies inside `outer` (both canonical).
bool Within(const fs::path& outer, const fs::path& inner) {
  // Compares whole path components, so /srv/site2 is not inside /srv/site, as a string prefix test
  // would have it.
  auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outerEnd == outer.end();
}

}  // namespace

std::optional<fs::path> SiteFile(const fs::path& root, std::string_view requestPath) {
  std::optional<fs::path> relative = RelativeFromRequest(requestPath);
  if (!relative) return std::nullopt;
  std::error_code error;
  fs::path base = fs::canonical(root, error);
  if (error) return std::nullopt;
  fs::path file = fs::canonical(base / *relative, error);  // follows links: checked below
  if (error || !Within(base, file)) return std::nullopt;
  // Reached for a folder named without its final slash. Its index.html may itself be a link, hence
  // the second check.
  if (fs::is_directory(file, error)) {
    file = fs::canonical(file / "index.html", error);
    if (error || !Within(base, file)) return std::nullopt;
  }
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::string SiteContentType(const fs::path& file) {
  static const std::array<std::pair<const char*, const char*>, 16> types{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".ttf", "font/ttf"},
      {".woff2", "font/woff2"},
      {".wav", "audio/wav"},
      {".ogg", "audio/ogg"},
      {".zip", "application/zip"},
  }};
  // Only the last extension counts, in lower case: "A.PNG" gives ".png".
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [ending, type] : types) {
    if (extension == ending) return type;
  }
  return "application/octet-stream";
}

bool SiteTypeWantsGzip(const std::string& contentType) {
  // Formats compressed already gain nothing.
  return contentType != "image/png" && contentType != "audio/ogg" && contentType != "application/zip" &&
         contentType != "font/woff2";
}

}  // namespace LocalServices
