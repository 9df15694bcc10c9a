#pragma once
// gzip (RFC 1952) of a whole body, for answers a client said it accepts compressed.
#include <string>
#include <string_view>

namespace LocalServices {

// Throws std::runtime_error if zlib fails (out of memory).
std::string Gzip(std::string_view data);

// Whether an Accept-Encoding header value takes gzip (named, or "*", with a q above 0).
bool AcceptsGzip(std::string_view acceptEncoding);

}  // namespace LocalServices
