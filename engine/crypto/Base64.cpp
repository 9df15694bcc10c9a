#include "engine/crypto/Base64.h"

#include "engine/crypto/CipherError.h"
#include "engine/crypto/RawCipher.h"

namespace Engine::Crypto {

namespace {

// Skipped and not counted towards the groups of four.
bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Skipped by the decoder, but counted: a reader must keep refusing what it refused before.
bool IsSkippedMark(char c) { return c == '\v' || c == '\f'; }

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Stray padding, missing padding, a length that is not whole groups.
void CheckShape(std::string_view text) {
  std::size_t count = 0, padding = 0;
  for (char c : text) {
    if (IsBase64Space(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (padding > 0) {
      throw CipherError("Base64 text has data after its padding");
    }
    ++count;
  }
  if (count % 4 != 0) throw CipherError("Base64 text is not whole groups of four characters");
  if (padding > 2) throw CipherError("Base64 text has too much padding");
}

// Characters outside the alphabet, padding where no bits are left, bits left over at the end or
// set in what the padding cuts off. Returns the text without the skipped characters.
std::string CheckBits(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  unsigned word = 0, bits = 0;
  for (char c : text) {
    if (IsBase64Space(c) || IsSkippedMark(c)) continue;
    clean += c;
    if (c == '=') {
      if (bits == 0 || (word & ((1u << bits) - 1)) != 0) throw CipherError("text is not Base64");
      bits -= 2;
      continue;
    }
    int value = ValueOf(c);
    if (value < 0) throw CipherError("text is not Base64");
    word = ((word << 6) | static_cast<unsigned>(value)) & 0xfffu;
    bits += 6;
    if (bits >= 8) bits -= 8;
  }
  if (bits != 0) throw CipherError("text is not Base64");
  return clean;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) { return Raw::Base64Encode(bytes); }

std::string Base64Decode(std::string_view text) {
  CheckShape(text);
  std::string clean = CheckBits(text);
  if (clean.empty()) return {};
  return Raw::Base64Decode(clean);
}

}  // namespace Engine::Crypto
