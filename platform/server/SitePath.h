#pragma once
// Which file of a served folder a request path names, and the type it is sent as. The path comes
// from the network: only plain names below the folder are served (no "..", no hidden names, no
// way out through a link), and a folder's own path means its index.html.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace LocalServices {

// The regular file under `root` that the (already percent-decoded) request path names, or none.
std::optional<std::filesystem::path> SiteFile(const std::filesystem::path& root, std::string_view requestPath);

// The Content-Type for a file name: the web's types for a site's files (application/wasm for
// WebAssembly), application/octet-stream for anything else.
std::string SiteContentType(const std::filesystem::path& file);

// Whether a type is worth compressing (not a format compressed already).
bool SiteTypeWantsGzip(const std::string& contentType);

}  // namespace LocalServices
