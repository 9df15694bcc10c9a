// The digests through nettle.
#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>

#include <cstdint>

#include "engine/crypto/Digest.h"

namespace Engine::Crypto {

namespace {

// The pointer carries no length and the view need not end in a zero, so callers pass the size
// separately.
const std::uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }
// Chosen for the non-const digest strings, giving nettle a place to write.
std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

}  // namespace

std::string Md5(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), Bytes(bytes));
  // Sized before the call because nettle writes straight into the string's storage.
  std::string digest(MD5_DIGEST_SIZE, '\0');
  md5_digest(&context, digest.size(), Bytes(digest));
  return digest;
}

std::string Sha256(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), Bytes(bytes));
  std::string digest(SHA256_DIGEST_SIZE, '\0');
  sha256_digest(&context, digest.size(), Bytes(digest));
  return digest;
}

// Setting the key also prepares the context, so no separate init call comes first; the key may
// have any length.
std::string HmacSha256(std::string_view key, std::string_view message) {
  hmac_sha256_ctx context;
  hmac_sha256_set_key(&context, key.size(), Bytes(key));
  hmac_sha256_update(&context, message.size(), Bytes(message));
  std::string digest(SHA256_DIGEST_SIZE, '\0');
  hmac_sha256_digest(&context, digest.size(), Bytes(digest));
  return digest;
}

}  // namespace Engine::Crypto
