/*
 * Checks the Triple-DES text encryption against two outside references: a second implementation
 * built here from single DES, and answers produced by the openssl tool. Further tests separate the
 * two ways a call can yield no text: an empty key or cipher text gives no value, while damaged
 * input throws. The last test sends fresh cipher text through openssl itself where it is
 * installed.
 */
#include <gtest/gtest.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <cstdio>
#include <cstdlib>

#include "game/save/storage/StoreCipher.h"
#include "game/sdk/tools/Crypt.h"

using KestrovaSDK::Crypt;
namespace StoreCipher = CoreScripts::Saves::StoreCipher;

namespace {

// An independent Triple-DES: single-DES encrypt, decrypt, encrypt per block with K1, K2, K1 from
// the MD5 of the pass phrase, after PKCS#7 padding.
std::string ReferenceEncrypt(const std::string& plain, const std::string& passPhrase) {
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_ctx md5;
  md5_init(&md5);
  md5_update(&md5, passPhrase.size(), reinterpret_cast<const std::uint8_t*>(passPhrase.data()));
  md5_digest(&md5, sizeof digest, digest);
  des_ctx k1, k2;
  // The 16-byte digest supplies both keys, bytes 0 to 7 for the first and 8 to 15 for the second.
  des_set_key(&k1, digest);
  des_set_key(&k2, digest + 8);
  std::string buffer = plain;
  // Padding is 1 to 8 bytes and never 0: 13 bytes get 3, while 8 bytes or an empty text get a full
  // block of 8.
  std::size_t pad = 8 - plain.size() % 8;
  buffer.append(pad, static_cast<char>(pad));
  auto* bytes = reinterpret_cast<std::uint8_t*>(buffer.data());
  // Blocks are encrypted independently, with no chaining or initial vector, so equal blocks give
  // equal output.
  for (std::size_t i = 0; i < buffer.size(); i += 8) {
    des_encrypt(&k1, 8, bytes + i, bytes + i);
    des_decrypt(&k2, 8, bytes + i, bytes + i);
    des_encrypt(&k1, 8, bytes + i, bytes + i);
  }
  return StoreCipher::Base64Encode(buffer);
}

struct CipherCase {
  const char* plain;
  const char* passPhrase;
  const char* openssl;  // `printf PLAIN | openssl enc -des-ede -K $(printf KEY | md5sum) -a`
};

class CryptSteps : public ::testing::TestWithParam<CipherCase> {};

TEST_P(CryptSteps, MatchesIndependentTripleDesAndOpenSsl) {
  const CipherCase& c = GetParam();
  auto cipher = Crypt::Encrypt(c.plain, c.passPhrase);
  ASSERT_TRUE(cipher.has_value());
  EXPECT_EQ(*cipher, ReferenceEncrypt(c.plain, c.passPhrase));
  EXPECT_EQ(*cipher, c.openssl);
  // The empty text is checked in the encrypting direction only.
  if (*c.plain) {
    EXPECT_EQ(Crypt::Decrypt(*cipher, c.passPhrase), std::string(c.plain));
  }
}

// The Cyrillic text is 24 bytes, so it gains a full padding block, just as the empty text does.
// That is why its answer ends in the whole answer for the empty text.
INSTANTIATE_TEST_SUITE_P(KnownAnswers, CryptSteps,
                         ::testing::Values(CipherCase{"Hello, world!", "lawnslide", "g7fXsE0OvG9m1vUXmoP70g=="},
                                           CipherCase{"Привет, газон", "lawnslide",
                                                      "Gpt6foRDJmJeEJK3buirnoRqQV4GfHN+XNeWNmiVsYY="},
                                           CipherCase{"12345678", "lawnslide", "OtMl5Hb+Z85c15Y2aJWxhg=="},
                                           CipherCase{"", "lawnslide", "XNeWNmiVsYY="}));

TEST(Crypt, EmptyKeyOrValueGivesNothing) {
  EXPECT_FALSE(Crypt::Encrypt("text", "").has_value());
  EXPECT_FALSE(Crypt::Decrypt("XNeWNmiVsYY=", "").has_value());
  EXPECT_FALSE(Crypt::Decrypt("", "lawnslide").has_value());
}

// A length that isn't a multiple of the 8-byte block is rejected as well as bad Base64, so callers
// have to handle the exception besides the missing value.
TEST(Crypt, DamagedCipherTextIsAnErrorNotGarbage) {
  EXPECT_THROW(Crypt::Decrypt("not base64!", "lawnslide"), CoreScripts::Saves::CipherError);
  EXPECT_THROW(Crypt::Decrypt("AAAA", "lawnslide"), CoreScripts::Saves::CipherError);  // 3 bytes
  // Right shape, wrong key: the padding check fails.
  EXPECT_THROW(Crypt::Decrypt("g7fXsE0OvG9m1vUXmoP70g==", "other"), CoreScripts::Saves::CipherError);
}

// When openssl is installed, it must read what Crypt writes, for a text it has not seen before.
TEST(Crypt, OpenSslDecryptsIt) {
  if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
  std::string plain = "mow the lawn at 7:30";
  std::string cipher = *Crypt::Encrypt(plain, "garden shed");
  std::string key = StoreCipher::Md5Hex("garden shed");
  // Base64 contains no single quote, so the shell quoting holds, and passing the text through %s
  // keeps printf from reading it as a format. The -K option takes the key as hex digits, hence the
  // hex digest.
  std::string command = "printf '%s\\n' '" + cipher + "' | openssl enc -d -des-ede -a -K " + key;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // The status is that of openssl, the last command in the pipeline, so a failed decryption shows
  // here too.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, plain);
}

}  // namespace
