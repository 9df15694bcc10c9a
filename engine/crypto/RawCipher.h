#pragma once
// What each crypto back end (desktop/: nettle, browser/: node-forge) provides beyond Digest.h.
// Callers use BlockCipher.h and Base64.h, which add the padding and the strict reading rules, so
// both back ends accept and refuse exactly the same inputs.
#include <string>
#include <string_view>

#include "engine/crypto/BlockCipher.h"

namespace Engine::Crypto::Raw {

// `blocks` is whole blocks; no padding is added or removed. A weak key still gets a schedule.
std::string DesCbc(std::string_view blocks, const DesBlock& key, const DesBlock& iv, bool encrypt);
std::string TripleDesEcb(std::string_view blocks, const TripleDesKey& key, bool encrypt);

// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// `text` has passed the strict reading rules and holds no white space.
std::string Base64Decode(std::string_view text);

}  // namespace Engine::Crypto::Raw
