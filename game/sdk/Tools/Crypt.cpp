#include "game/sdk/Tools/Crypt.h"

#include <nettle/des.h>
#include <nettle/md5.h>
#include <string.h>

#include <array>
#include <cstdint>

#include "game/save/storage/StoreCipher.h"

namespace KestrovaSDK {

namespace {

using CoreScripts::Saves::CipherError;
namespace StoreCipher = CoreScripts::Saves::StoreCipher;

std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

// A fresh key schedule per call, wiped when the call ends.
class TripleDes {
 public:
  explicit TripleDes(const std::string& passPhrase) {
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, passPhrase.size(), reinterpret_cast<const std::uint8_t*>(passPhrase.data()));
    md5_digest(&md5, digest.size(), digest.data());
    // Two-key form: K1 K2 K1.
    std::array<std::uint8_t, DES3_KEY_SIZE> key{};
    std::copy(digest.begin(), digest.end(), key.begin());
    std::copy(digest.begin(), digest.begin() + DES_KEY_SIZE, key.begin() + 2 * DES_KEY_SIZE);
    des3_set_key(&context, key.data());  // a weak half still gets a schedule, as other tools do
    explicit_bzero(key.data(), key.size());
    explicit_bzero(digest.data(), digest.size());
    explicit_bzero(&md5, sizeof md5);
  }
  ~TripleDes() { explicit_bzero(&context, sizeof context); }
  TripleDes(const TripleDes&) = delete;
  TripleDes& operator=(const TripleDes&) = delete;

  // ECB: every block on its own.
  void Encrypt(std::string& buffer) { des3_encrypt(&context, buffer.size(), Bytes(buffer), Bytes(buffer)); }
  void Decrypt(std::string& buffer) { des3_decrypt(&context, buffer.size(), Bytes(buffer), Bytes(buffer)); }

 private:
  des3_ctx context{};
};

}  // namespace

std::optional<std::string> Crypt::Encrypt(const std::string& value, const std::string& _key) {
  if (_key.empty()) return std::nullopt;
  std::size_t pad = DES3_BLOCK_SIZE - value.size() % DES3_BLOCK_SIZE;  // 1..8: PKCS#7 always pads
  std::string buffer = value;
  buffer.append(pad, static_cast<char>(pad));
  TripleDes cipher(_key);
  cipher.Encrypt(buffer);
  return StoreCipher::Base64Encode(buffer);
}

std::optional<std::string> Crypt::Decrypt(const std::string& value, const std::string& _key) {
  if (_key.empty() || value.empty()) return std::nullopt;
  std::string buffer = StoreCipher::Base64Decode(value);
  if (buffer.empty() || buffer.size() % DES3_BLOCK_SIZE != 0) throw CipherError("cipher text is not whole 3DES blocks");
  TripleDes cipher(_key);
  cipher.Decrypt(buffer);
  auto pad = static_cast<std::uint8_t>(buffer.back());
  if (pad == 0 || pad > DES3_BLOCK_SIZE) throw CipherError("padding is wrong");
  for (std::size_t i = buffer.size() - pad; i < buffer.size(); ++i)
    if (static_cast<std::uint8_t>(buffer[i]) != pad) throw CipherError("padding is wrong");
  buffer.resize(buffer.size() - pad);
  return buffer;
}

}  // namespace KestrovaSDK
