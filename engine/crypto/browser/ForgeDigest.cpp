// The digests through node-forge in the page.
#include <emscripten.h>

#include "engine/crypto/Digest.h"
#include "engine/crypto/browser/ForgeBytes.h"

// The page's side, at global scope as emscripten needs.
// kind 0: MD5, 1: SHA-256.
// clang-format off
EM_JS(int, lawnslide_forge_digest, (int kind, const char* bytes, int length), {
  var md = kind == 0 ? forge.md.md5.create() : forge.md.sha256.create();
  md.update(lawnslideForgeBytes.read(bytes, length));
  return lawnslideForgeBytes.keep(md.digest().getBytes());
});

// Keeps the digest on the JavaScript side and returns only its length, so the caller must fetch
// the bytes before another forge call. Key and message travel with explicit lengths because either
// may contain zero bytes.
EM_JS(int, lawnslide_forge_hmac_sha256, (const char* key, int keyLength, const char* message, int messageLength), {
  var hmac = forge.hmac.create();
  hmac.start("sha256", lawnslideForgeBytes.read(key, keyLength));
  hmac.update(lawnslideForgeBytes.read(message, messageLength));
  return lawnslideForgeBytes.keep(hmac.digest().getBytes());
});
// clang-format on

namespace Engine::Crypto {

// Kind 0 selects MD5. The forge call is an argument of TakeKept, so it has finished before the
// copy starts.
std::string Md5(std::string_view bytes) {
  return Browser::TakeKept(lawnslide_forge_digest(0, bytes.data(), Browser::Size(bytes)), "MD5 failed");
}

std::string Sha256(std::string_view bytes) {
  return Browser::TakeKept(lawnslide_forge_digest(1, bytes.data(), Browser::Size(bytes)), "SHA-256 failed");
}

// Both views need to stay valid only during the call, since the result is copied into a new
// string.
std::string HmacSha256(std::string_view key, std::string_view message) {
  return Browser::TakeKept(
      lawnslide_forge_hmac_sha256(key.data(), Browser::Size(key), message.data(), Browser::Size(message)),
      "HMAC-SHA256 failed");
}
}  // namespace Engine::Crypto
