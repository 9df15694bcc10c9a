/*
 * Compares MD5, SHA-256 and HMAC-SHA-256 results, written as lower-case hex, with known digests.
 * The HMAC function takes the key first and the message second.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"

namespace {

using Engine::Crypto::LowerHex;

// Published test vectors (RFC 1321, FIPS 180-2, RFC 4231).
TEST(DigestTest, GivesTheStandardDigests) {
  EXPECT_EQ(LowerHex(Engine::Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(LowerHex(Engine::Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(LowerHex(Engine::Crypto::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(LowerHex(Engine::Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than SHA-256's block is hashed first.
  EXPECT_EQ(LowerHex(Engine::Crypto::HmacSha256(std::string(131, '\xaa'),
                                                "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

// Bytes from 0x80 up are negative where char is signed and must still print as two digits. The
// explicit lengths keep the zero bytes in the strings; a hash that stopped at zero would give
// equal digests here.
TEST(DigestTest, BytesBeyondAsciiAndZeroBytesCount) {
  EXPECT_EQ(LowerHex(std::string("\x00\x7f\x80\xff", 4)), "007f80ff");
  EXPECT_NE(Engine::Crypto::Md5(std::string("a\0b", 3)), Engine::Crypto::Md5("a"));
}

}  // namespace
