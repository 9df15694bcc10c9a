/*
 * Checks DES in CBC mode and triple DES in ECB mode against fixed cipher texts, then the padding
 * and the refusal of malformed input. Keys, vectors and expected results are written as hex and
 * turned into bytes by two helpers. Bad input must end in a CipherError, never in a wrong plain
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/crypto/BlockCipher.h"
#include "engine/crypto/CipherError.h"
#include "engine/crypto/Digest.h"

namespace {

namespace Crypto = Engine::Crypto;
using Crypto::CipherError;

// Reads two digits at a time; an odd last digit is dropped, and std::stoi throws on a pair that
// does not start with a hex digit.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// Bytes the text does not give stay zero, so "00" is enough for a 24-byte key. The text must hold
// at most N bytes.
template <std::size_t N>
std::array<std::uint8_t, N> HexBytes(std::string_view hex) {
  std::string bytes = Unhex(hex);
  std::array<std::uint8_t, N> key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

const auto kDesKey = HexBytes<8>("133457799bbcdff1");
const auto kIv = HexBytes<8>("0102030405060708");

// Cipher texts made with `openssl enc -des-cbc` / `-des-ede-ecb` / `-des-ede3-ecb`.
TEST(BlockCipherTest, DesCbcMatchesOtherToolsBothWays) {
  struct Case {
    const char* plain;
    const char* cipherHex;
  };
  // 13 bytes are padded to 16, and empty text still becomes one whole block of padding.
  for (const Case& c : {Case{"Mow the lawn!", "f1f83130deaa59eb74b778e21a0bd3fc"}, Case{"", "a0d8b26cf43c3332"}}) {
    EXPECT_EQ(Crypto::LowerHex(Crypto::DesCbcEncrypt(c.plain, kDesKey, kIv)), c.cipherHex) << c.plain;
    EXPECT_EQ(Crypto::DesCbcDecrypt(Unhex(c.cipherHex), kDesKey, kIv), c.plain);
  }
}

TEST(BlockCipherTest, TripleDesEcbMatchesOtherToolsInBothKeyForms) {
  // The two-key form repeats the first 8 bytes as the last 8.
  auto twoKey = HexBytes<24>("00112233445566778899aabbccddeeff0011223344556677");
  EXPECT_EQ(Crypto::LowerHex(Crypto::TripleDesEcbEncrypt("12345678", twoKey)), "0b9f8563fba46d17de5167551d7ba60f");
  auto threeKey = HexBytes<24>("0123456789abcdeffedcba987654321089abcdef01234567");
  EXPECT_EQ(Crypto::LowerHex(Crypto::TripleDesEcbEncrypt("grass", threeKey)), "4483afff56189532");
  EXPECT_EQ(Crypto::TripleDesEcbDecrypt(Unhex("4483afff56189532"), threeKey), "grass");
}

TEST(BlockCipherTest, PaddingAlwaysAddsOneToEightBytes) {
  for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 16u}) {
    std::string plain(length, 'g');
    std::string cipher = Crypto::DesCbcEncrypt(plain, kDesKey, kIv);
    // A length of 7 gives 8 bytes, but 8 gives 16, since a full block gets a further block of
    // padding.
    EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << length;
    EXPECT_EQ(Crypto::DesCbcDecrypt(cipher, kDesKey, kIv), plain);
  }
}

TEST(BlockCipherTest, RefusesWhatIsNotWholeBlocksOrIsBadlyPadded) {
  std::string good = Crypto::DesCbcEncrypt("Mow the lawn!", kDesKey, kIv);
  EXPECT_THROW(Crypto::DesCbcDecrypt("", kDesKey, kIv), CipherError);
  EXPECT_THROW(Crypto::DesCbcDecrypt(good.substr(0, 12), kDesKey, kIv), CipherError);
  EXPECT_THROW(Crypto::TripleDesEcbDecrypt("1234567", HexBytes<24>("00")), CipherError);
  // Padding that is zero, longer than a block, or not all the same byte. The first block of a
  // CBC cipher text depends on the first plain block alone, so one block deciphers back to it.
  for (std::string_view padded :
       {std::string_view("xxxxxxx\x00", 8), std::string_view("xxxxxxx\x09"), std::string_view("xxxxxx\x03\x02")}) {
    // Encrypting adds a valid padding block of its own; keeping only the first 8 bytes leaves the
    // bad padding as the last thing deciphered.
    std::string block = Crypto::DesCbcEncrypt(padded, kDesKey, kIv).substr(0, 8);
    EXPECT_THROW(Crypto::DesCbcDecrypt(block, kDesKey, kIv), CipherError) << Crypto::LowerHex(padded);
  }
  // CBC carries no check of the key, so a wrong one shows only through the padding it deciphers
  // to. Another wrong key could by chance give valid padding, so keep this fixed pair.
  EXPECT_THROW(Crypto::DesCbcDecrypt(good, HexBytes<8>("0000000000000001"), kIv), CipherError);
}

}  // namespace
