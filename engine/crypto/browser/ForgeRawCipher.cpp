// DES, Triple-DES and Base64 through node-forge in the page. The padding and the Base64 reading
// rules are the shared C++ ones, so forge's own (more lenient) ones are switched off.
#include <emscripten.h>

#include "engine/crypto/RawCipher.h"
#include "engine/crypto/browser/ForgeBytes.h"

// The page's side, at global scope as emscripten needs.
// A negative length when forge refuses (it throws on a key of the wrong size).
// clang-format off
EM_JS(int, lawnslide_forge_block,
      (const char* algorithm, int encrypt, const char* key, int keyLength, const char* iv, int ivLength,
       const char* data, int length),
      {
        try {
          var name = UTF8ToString(algorithm);
          var bytes = lawnslideForgeBytes.read(key, keyLength);
          var cipher = encrypt ? forge.cipher.createCipher(name, bytes) : forge.cipher.createDecipher(name, bytes);
          cipher.start(ivLength > 0 ? {iv : lawnslideForgeBytes.read(iv, ivLength)} : {});
          cipher.update(forge.util.createBuffer(lawnslideForgeBytes.read(data, length)));
          if (!cipher.finish(function() { return true; })) return -1;
          return lawnslideForgeBytes.keep(cipher.output.getBytes());
        } catch (e) {
          return -1;
        }
      });

EM_JS(int, lawnslide_forge_base64, (int encode, const char* data, int length), {
  var text = lawnslideForgeBytes.read(data, length);
  return lawnslideForgeBytes.keep(encode ? forge.util.encode64(text) : forge.util.decode64(text));
});
// clang-format on

namespace {

template <typename Key>
std::string Block(const char* algorithm, bool encrypt, const Key& key, std::string_view iv, std::string_view blocks) {
  const char* keyBytes = reinterpret_cast<const char*>(key.data());
  int length =
      lawnslide_forge_block(algorithm, encrypt ? 1 : 0, keyBytes, static_cast<int>(key.size()), iv.data(),
                            Engine::Crypto::Browser::Size(iv), blocks.data(), Engine::Crypto::Browser::Size(blocks));
  return Engine::Crypto::Browser::TakeKept(length, "the cipher refused its key");
}
}  // namespace

namespace Engine::Crypto::Raw {

std::string DesCbc(std::string_view blocks, const DesBlock& key, const DesBlock& iv, bool encrypt) {
  return Block("DES-CBC", encrypt, key, std::string_view(reinterpret_cast<const char*>(iv.data()), iv.size()), blocks);
}

std::string TripleDesEcb(std::string_view blocks, const TripleDesKey& key, bool encrypt) {
  return Block("3DES-ECB", encrypt, key, {}, blocks);
}

std::string Base64Encode(std::string_view bytes) {
  return Browser::TakeKept(lawnslide_forge_base64(1, bytes.data(), Browser::Size(bytes)), "Base64 failed");
}

std::string Base64Decode(std::string_view text) {
  return Browser::TakeKept(lawnslide_forge_base64(0, text.data(), Browser::Size(text)), "text is not Base64");
}
}  // namespace Engine::Crypto::Raw
