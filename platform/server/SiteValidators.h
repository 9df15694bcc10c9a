#pragma once
// Validators for the site's files, so a browser (and the page's service worker filling its cache)
// asks again with If-None-Match / If-Modified-Since and gets a bodiless 304 for a file it already
// holds, instead of the whole file once more.
#include <filesystem>
#include <optional>
#include <string>

namespace LocalServices {

struct SiteValidators {
  std::string etag;          // a weak tag: the bytes differ between the plain and the gzipped form
  std::string lastModified;  // an HTTP date, to the second
};

// The file's validators from its size and modification time; nullopt when it cannot be read.
std::optional<SiteValidators> ValidatorsOf(const std::filesystem::path& file);

// Whether a GET with these request headers may be answered 304: If-None-Match decides when
// present (any tag of the list, weakly compared, or "*"); else If-Modified-Since, taken as
// unchanged only when it repeats our Last-Modified (what browsers send back).
bool StillFresh(const SiteValidators& mine, const std::string& ifNoneMatch, const std::string& ifModifiedSince);

}  // namespace LocalServices
