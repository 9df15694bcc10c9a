/*
 * Spells bytes as hex text, high nibble first: 0x0a gives "0a".
 */
#include "engine/crypto/Digest.h"

namespace Engine::Crypto {

std::string LowerHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // A negative char would shift to a negative index.
    auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0f];
  }
  return hex;
}

}  // namespace Engine::Crypto
