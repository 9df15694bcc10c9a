#pragma once
// Base64 with the standard alphabet and '=' padding.
#include <string>
#include <string_view>

namespace Engine::Crypto {

std::string Base64Encode(std::string_view bytes);

// Throws CipherError unless text is whole groups of four from the standard alphabet with at most
// two '=' at its end and no stray bits in the last group. Spaces, tabs, CR and LF between
// characters are skipped; a vertical tab or form feed is skipped too but still counts towards the
// groups of four.
std::string Base64Decode(std::string_view text);

}  // namespace Engine::Crypto
