/*
 * Encrypts and decrypts short texts under a pass phrase. Both directions derive the same key
 * through PassPhraseKey, which holds it only for the length of one call.
 */
#include "game/sdk/tools/Crypt.h"

#include <string.h>

#include <algorithm>

#include "engine/crypto/Base64.h"
#include "engine/crypto/BlockCipher.h"
#include "engine/crypto/Digest.h"

namespace KestrovaSDK {

namespace {

namespace Crypto = Engine::Crypto;

// The two-key form K1 K2 K1 from the pass phrase's MD5 digest; wiped when the call ends.
class PassPhraseKey {
 public:
  explicit PassPhraseKey(const std::string& passPhrase) {
    std::string digest = Crypto::Md5(passPhrase);
    // The 16 digest bytes fill key bytes 0 to 15 (K1, K2); the next line repeats the first 8 as
    // bytes 16 to 23.
    std::copy(digest.begin(), digest.end(), key.begin());
    std::copy(digest.begin(), digest.begin() + Crypto::kDesBlockSize, key.begin() + 2 * Crypto::kDesBlockSize);
    explicit_bzero(digest.data(), digest.size());
  }
  ~PassPhraseKey() { explicit_bzero(key.data(), key.size()); }
  PassPhraseKey(const PassPhraseKey&) = delete;
  PassPhraseKey& operator=(const PassPhraseKey&) = delete;

  const Crypto::TripleDesKey& Key() const { return key; }

 private:
  Crypto::TripleDesKey key{};
};

}  // namespace

std::optional<std::string> Crypt::Encrypt(const std::string& value, const std::string& _key) {
  if (_key.empty()) return std::nullopt;
  PassPhraseKey key(_key);
  return Crypto::Base64Encode(Crypto::TripleDesEcbEncrypt(value, key.Key()));
}

std::optional<std::string> Crypt::Decrypt(const std::string& value, const std::string& _key) {
  // An empty value cannot come from Encrypt: padding turns even an empty text into one 8-byte
  // block, which is 12 Base64 characters.
  if (_key.empty() || value.empty()) return std::nullopt;
  std::string buffer = Crypto::Base64Decode(value);
  PassPhraseKey key(_key);
  return Crypto::TripleDesEcbDecrypt(buffer, key.Key());
}

}  // namespace KestrovaSDK
