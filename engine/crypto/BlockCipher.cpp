/*
 * Wraps the raw DES and Triple-DES operations, which take whole blocks only, in PKCS#7 padding.
 * Encryption pads and then ciphers. Decryption checks the length, deciphers, then verifies and
 * strips the padding.
 */
#include "engine/crypto/BlockCipher.h"

#include "engine/crypto/CipherError.h"
#include "engine/crypto/RawCipher.h"

namespace Engine::Crypto {

namespace {

// 13 bytes leave a remainder of 5, so three bytes of value 3 are added; 16 bytes gain eight of
// value 8.
std::string Padded(std::string_view plain) {
  std::size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;  // 1..8: PKCS#7 always pads
  std::string buffer(plain);
  buffer.append(pad, static_cast<char>(pad));
  return buffer;
}

void CheckWholeBlocks(std::string_view cipher, const char* what) {
  if (cipher.empty() || cipher.size() % kDesBlockSize != 0)
    throw CipherError(std::string("cipher text is not whole ") + what + " blocks");
}

// Needs a non-empty buffer, which CheckWholeBlocks ensures before deciphering. With at least 8
// bytes and a pad of at most 8, the subtraction below cannot wrap.
std::string Unpadded(std::string buffer) {
  auto pad = static_cast<std::uint8_t>(buffer.back());
  if (pad == 0 || pad > kDesBlockSize) throw CipherError("padding is wrong");
  for (std::size_t i = buffer.size() - pad; i < buffer.size(); ++i)
    if (static_cast<std::uint8_t>(buffer[i]) != pad) throw CipherError("padding is wrong");
  buffer.resize(buffer.size() - pad);
  return buffer;
}

}  // namespace

std::string DesCbcEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv) {
  return Raw::DesCbc(Padded(plain), key, iv, true);
}

std::string DesCbcDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv) {
  CheckWholeBlocks(cipher, "DES");
  return Unpadded(Raw::DesCbc(cipher, key, iv, false));
}

std::string TripleDesEcbEncrypt(std::string_view plain, const TripleDesKey& key) {
  return Raw::TripleDesEcb(Padded(plain), key, true);
}

std::string TripleDesEcbDecrypt(std::string_view cipher, const TripleDesKey& key) {
  CheckWholeBlocks(cipher, "3DES");
  return Unpadded(Raw::TripleDesEcb(cipher, key, false));
}

}  // namespace Engine::Crypto
