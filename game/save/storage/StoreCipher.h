#pragma once
// The standard pieces of the encrypted store: MD5 as lower-case hex, DES in CBC mode with PKCS#7
// padding, Base64 with the standard alphabet and padding (all from the engine's crypto), UTF-8 ↔
// UTF-16 little-endian. Any standard tool reads what these write.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/BlockCipher.h"
#include "engine/crypto/CipherError.h"

namespace CoreScripts::Saves {

using DesBlock = Engine::Crypto::DesBlock;

// A stored value that cannot be turned back into text.
using CipherError = Engine::Crypto::CipherError;

namespace StoreCipher {

// 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// Throws CipherError unless text is whole groups of four from the standard alphabet with at most
// two '=' at its end (line breaks and blanks between groups are skipped).
std::string Base64Decode(std::string_view text);

std::string DesCbcEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv);
// Throws CipherError for a length that is not whole blocks or for bad padding.
std::string DesCbcDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv);

// A stored value: Base64 of DES-CBC (PKCS#7) over the text's UTF-16LE bytes. Throws
// std::invalid_argument for text that is not UTF-8.
std::string EncipherText(std::string_view text, const DesBlock& key, const DesBlock& iv);
// Throws CipherError for a value that does not decipher back to text.
std::string DecipherText(std::string_view stored, const DesBlock& key, const DesBlock& iv);

// Throws std::invalid_argument for text that is not UTF-8.
std::string Utf8ToUtf16Le(std::string_view utf8);
// Throws CipherError for an odd length or unpaired surrogates.
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace StoreCipher
}  // namespace CoreScripts::Saves
