#pragma once
// A small symmetric cipher: two-key Triple-DES in ECB mode with PKCS#7 padding, the key being the
// MD5 digest of the pass phrase's UTF-8 bytes, the cipher text standard Base64. Any standard tool
// reads what it writes (openssl enc -des-ede -K <md5 hex> -a).
#include <optional>
#include <string>

namespace KestrovaSDK {

class Crypt {
 public:
  // Nothing when _key is empty.
  static std::optional<std::string> Encrypt(const std::string& value, const std::string& _key);
  // Nothing when _key or value is empty. Throws CoreScripts::Saves::CipherError for text that is
  // not Base64 or does not decipher with this key (wrong length or padding).
  static std::optional<std::string> Decrypt(const std::string& value, const std::string& _key);
};

}  // namespace KestrovaSDK
