/*
 * Converts text to its stored form and back. EncipherText turns UTF-8 into UTF-16LE, encrypts it
 * and encodes the result as Base64; DecipherText undoes those steps in reverse order and needs the
 * same key and vector. The strings passed between the steps are byte buffers that may contain zero
 * bytes, so their length must come from size() and not from a terminator.
 */
#include "game/save/storage/StoreCipher.h"

#include <stdexcept>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/text/Utf8.h"

namespace CoreScripts::Saves::StoreCipher {

namespace {

void AppendUnit(std::string& bytes, char32_t unit) {  // little-endian whatever the machine
  bytes += static_cast<char>(unit & 0xff);
  bytes += static_cast<char>((unit >> 8) & 0xff);
}

char32_t UnitAt(std::string_view bytes, std::size_t index) {
  // Each byte goes through an unsigned type first, since a signed char such as 0xE9 would
  // otherwise spread its sign over the upper bits. The index counts 16-bit units, so it must stay
  // below half the byte count.
  return static_cast<std::uint8_t>(bytes[2 * index]) | (static_cast<std::uint8_t>(bytes[2 * index + 1]) << 8);
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Md5Hex(std::string_view bytes) { return Engine::Crypto::LowerHex(Engine::Crypto::Md5(bytes)); }

std::string Base64Encode(std::string_view bytes) { return Engine::Crypto::Base64Encode(bytes); }

std::string Base64Decode(std::string_view text) { return Engine::Crypto::Base64Decode(text); }

std::string DesCbcEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv) {
  return Engine::Crypto::DesCbcEncrypt(plain, key, iv);
}

std::string DesCbcDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv) {
  return Engine::Crypto::DesCbcDecrypt(cipher, key, iv);
}

std::string EncipherText(std::string_view text, const DesBlock& key, const DesBlock& iv) {
  return Base64Encode(DesCbcEncrypt(Utf8ToUtf16Le(text), key, iv));
}

std::string DecipherText(std::string_view stored, const DesBlock& key, const DesBlock& iv) {
  return Utf16LeToUtf8(DesCbcDecrypt(Base64Decode(stored), key, iv));
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string bytes;
  // Enough for any input: one UTF-8 byte becomes two, two or three bytes also become two, and four
  // stay four.
  bytes.reserve(utf8.size() * 2);
  for (std::size_t at = 0; at < utf8.size();) {
    Engine::Text::DecodedCodePoint decoded = Engine::Text::DecodeUtf8(utf8, at);
    if (!decoded.valid) throw std::invalid_argument("text is not UTF-8");
    char32_t c = decoded.codePoint;
    if (c < 0x10000) {
      AppendUnit(bytes, c);
    } else {
      // Code points past 0xFFFF need a surrogate pair. For 0x1F600 the offset is 0xF600; its upper
      // bits 0x3D give 0xD83D and its low ten bits 0x200 give 0xDE00.
      AppendUnit(bytes, 0xD800 + ((c - 0x10000) >> 10));
      AppendUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    at += decoded.length;
  }
  return bytes;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  // Halving the size below would silently drop a last odd byte, so such input is refused first.
  if (bytes.size() % 2 != 0) throw CipherError("UTF-16 text has an odd number of bytes");
  std::string utf8;
  utf8.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t unit = UnitAt(bytes, i);
    // The bounds test has to come before the look at the next unit; a high surrogate at the very
    // end then falls through to the throw instead of reading past the buffer.
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(UnitAt(bytes, i + 1))) {
      // The increment consumes the low half, so the loop does not meet it again as an unpaired
      // unit. 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (UnitAt(bytes, ++i) - 0xDC00);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      throw CipherError("text is not valid UTF-16");
    }
    Engine::Text::AppendUtf8(utf8, unit);
  }
  return utf8;
}

}  // namespace CoreScripts::Saves::StoreCipher
