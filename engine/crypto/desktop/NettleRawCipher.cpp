// DES, Triple-DES and Base64 through nettle.
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <string.h>

#include "engine/crypto/CipherError.h"
#include "engine/crypto/RawCipher.h"

namespace Engine::Crypto::Raw {

namespace {

const std::uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }
std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

// A key schedule wiped when the call ends.
template <typename Context>
struct Wiped {
  Context context{};
  Wiped() = default;
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  ~Wiped() { explicit_bzero(&context, sizeof context); }
};

}  // namespace

std::string DesCbc(std::string_view blocks, const DesBlock& key, const DesBlock& iv, bool encrypt) {
  std::string buffer(blocks);
  Wiped<des_ctx> des;
  des_set_key(&des.context, key.data());  // a weak key still gets a schedule; the caller is warned
  DesBlock chain = iv;
  if (encrypt)
    cbc_encrypt(&des.context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(),
                buffer.size(), Bytes(buffer), Bytes(buffer));
  else
    cbc_decrypt(&des.context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(),
                buffer.size(), Bytes(buffer), Bytes(buffer));
  return buffer;
}

std::string TripleDesEcb(std::string_view blocks, const TripleDesKey& key, bool encrypt) {
  std::string buffer(blocks);
  Wiped<des3_ctx> des3;
  des3_set_key(&des3.context, key.data());  // a weak part still gets a schedule, as other tools do
  // ECB: every block on its own.
  if (encrypt)
    des3_encrypt(&des3.context, buffer.size(), Bytes(buffer), Bytes(buffer));
  else
    des3_decrypt(&des3.context, buffer.size(), Bytes(buffer), Bytes(buffer));
  return buffer;
}

std::string Base64Encode(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::string Base64Decode(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = bytes.size();
  if (!base64_decode_update(&context, &length, Bytes(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context))
    throw CipherError("text is not Base64");
  bytes.resize(length);
  return bytes;
}

}  // namespace Engine::Crypto::Raw
