#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/CipherError.h"

namespace {

using Engine::Crypto::Base64Decode;
using Engine::Crypto::Base64Encode;
using Engine::Crypto::CipherError;

TEST(Base64Test, EncodesWithTheStandardAlphabetAndPadding) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("A"), "QQ==");
  EXPECT_EQ(Base64Encode("AB"), "QUI=");
  EXPECT_EQ(Base64Encode("ABC"), "QUJD");
  EXPECT_EQ(Base64Encode(std::string("\xfb\xff\x00", 3)), "+/8A");
}

TEST(Base64Test, ReadsWholeGroupsAndSkipsBlanksBetweenThem) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  for (const Case& c : {Case{"", ""}, Case{"  \r\n", ""}, Case{"QQ==", "A"}, Case{"QUI=", "AB"},
                        Case{"+/8A", std::string("\xfb\xff\x00", 3)}, Case{"QUJD\nQUJD", "ABCABC"},
                        Case{"Q Q = =\n", "A"}, Case{"\tQUI=", "AB"},
                        // A vertical tab or form feed is skipped but counts towards the group.
                        Case{"QUJD\v\f\v\f", "ABC"}})
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
}

TEST(Base64Test, RefusesEverythingElse) {
  for (const char* text : {
           "QQ",        // missing padding
           "QUJ",       // not whole groups
           "QQ===",     // too much padding
           "A===",      // too much padding, though the bits would work out
           "QQ==QQ==",  // data after the padding
           "Q=Q=",      // padding in the middle
           "QR==",      // bits set that the padding cuts off
           "QUJ=",      // the same with one '='
           "*QQ=",      // outside the alphabet
           "-_==",      // the URL-safe alphabet is another alphabet
           "Q\vQ==",    // a vertical tab breaks the group count
           "====",      // padding with no data
           "not base64!",
       })
    EXPECT_THROW(Base64Decode(text), CipherError) << text;
}

TEST(Base64Test, EveryByteValueSurvivesTheRoundTrip) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (std::size_t length : {1u, 2u, 3u, 100u, 256u})
    EXPECT_EQ(Base64Decode(Base64Encode(all.substr(0, length))), all.substr(0, length)) << length;
}

}  // namespace
