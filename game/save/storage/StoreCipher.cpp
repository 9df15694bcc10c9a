#include "game/save/storage/StoreCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <unicode/ustring.h>

#include <vector>

namespace CoreScripts::Saves::StoreCipher {

namespace {

const std::uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }
std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What nettle's decoder lets through but a strict reader must refuse: stray padding, missing
// padding, a length that is not whole groups.
void CheckBase64Shape(std::string_view text) {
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

des_ctx PrepareKey(const DesBlock& key) {
  des_ctx context;
  des_set_key(&context, key.data());  // a weak key still gets a schedule; the caller is warned
  return context;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), Bytes(bytes));
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&context, MD5_DIGEST_SIZE, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * MD5_DIGEST_SIZE);
  for (std::uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0f];
  }
  return hex;
}

std::string Base64Encode(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::string Base64Decode(std::string_view text) {
  CheckBase64Shape(text);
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

std::string DesCbcEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv) {
  std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;  // 1..8: PKCS#7 always pads
  std::string buffer(plain);
  buffer.append(pad, static_cast<char>(pad));
  des_ctx context = PrepareKey(key);
  DesBlock chain = iv;
  cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), buffer.size(),
              Bytes(buffer), Bytes(buffer));
  return buffer;
}

std::string DesCbcDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv) {
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) throw CipherError("cipher text is not whole DES blocks");
  std::string buffer(cipher);
  des_ctx context = PrepareKey(key);
  DesBlock chain = iv;
  cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(), buffer.size(),
              Bytes(buffer), Bytes(buffer));
  auto pad = static_cast<std::uint8_t>(buffer.back());
  if (pad == 0 || pad > DES_BLOCK_SIZE) throw CipherError("padding is wrong");
  for (std::size_t i = buffer.size() - pad; i < buffer.size(); ++i)
    if (static_cast<std::uint8_t>(buffer[i]) != pad) throw CipherError("padding is wrong");
  buffer.resize(buffer.size() - pad);
  return buffer;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  u_strFromUTF8(nullptr, 0, &units, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) throw std::invalid_argument("text is not UTF-8");
  std::vector<UChar> wide(static_cast<std::size_t>(units));
  status = U_ZERO_ERROR;
  u_strFromUTF8(wide.data(), units, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (U_FAILURE(status)) throw std::invalid_argument("text is not UTF-8");
  std::string bytes;
  bytes.reserve(wide.size() * 2);
  for (UChar unit : wide) {  // little-endian whatever the machine
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  if (bytes.size() % 2 != 0) throw CipherError("UTF-16 text has an odd number of bytes");
  std::vector<UChar> wide(bytes.size() / 2);
  for (std::size_t i = 0; i < wide.size(); ++i)
    wide[i] = static_cast<UChar>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                 (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(nullptr, 0, &length, wide.data(), static_cast<int32_t>(wide.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) throw CipherError("text is not valid UTF-16");
  std::string utf8(static_cast<std::size_t>(length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(utf8.data(), length, nullptr, wide.data(), static_cast<int32_t>(wide.size()), &status);
  if (U_FAILURE(status)) throw CipherError("text is not valid UTF-16");
  return utf8;
}

}  // namespace CoreScripts::Saves::StoreCipher
