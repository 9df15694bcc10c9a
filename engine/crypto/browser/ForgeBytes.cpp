#include "engine/crypto/browser/ForgeBytes.h"

#include <emscripten.h>

#include "engine/crypto/CipherError.h"

// The page's side, at global scope as emscripten needs.
// clang-format off
EM_JS(void, lawnslide_forge_take, (char* out), { lawnslideForgeBytes.take(out); });
// clang-format on

namespace Engine::Crypto::Browser {

std::string TakeKept(int length, const char* what) {
  if (length < 0) throw CipherError(what);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  if (length > 0) lawnslide_forge_take(bytes.data());
  return bytes;
}
}  // namespace Engine::Crypto::Browser
