#pragma once
// DES in CBC mode and two- or three-key Triple-DES in ECB mode, both with PKCS#7 padding (always
// 1..8 bytes, so a plain text of whole blocks gains a block). Any standard tool reads what these
// write. The padding and its checks are shared; the block operations come from the build's crypto
// back end (RawCipher.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Crypto {

inline constexpr std::size_t kDesBlockSize = 8;
using DesBlock = std::array<std::uint8_t, kDesBlockSize>;
// K1 K2 K3; the two-key form repeats K1 as K3.
using TripleDesKey = std::array<std::uint8_t, 3 * kDesBlockSize>;

std::string DesCbcEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv);
// Throws CipherError for a length that is not whole blocks or for bad padding.
std::string DesCbcDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv);

std::string TripleDesEcbEncrypt(std::string_view plain, const TripleDesKey& key);
// Throws CipherError for a length that is not whole blocks or for bad padding.
std::string TripleDesEcbDecrypt(std::string_view cipher, const TripleDesKey& key);

}  // namespace Engine::Crypto
