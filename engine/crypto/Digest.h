#pragma once
// Message digests over byte strings. Each build's crypto back end computes them; the results are
// the standard ones, byte for byte, whichever back end made them.
#include <string>
#include <string_view>

namespace Engine::Crypto {

// 16 raw bytes.
std::string Md5(std::string_view bytes);
// 32 raw bytes.
std::string Sha256(std::string_view bytes);
// 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view message);

// Two lower-case hex digits per byte.
std::string LowerHex(std::string_view bytes);

}  // namespace Engine::Crypto
