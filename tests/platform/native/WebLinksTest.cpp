/*
 * Runs a table of strings through IsWebLink, then checks OpenWebLink's refusal and the length
 * limit. Only the refusal is tried on OpenWebLink, so running these tests opens no browser.
 */
#include <gtest/gtest.h>

#include "platform/native/WebLinks.h"

namespace {

struct LinkCase {
  const char* url;
  bool opens;
};

class WebLinkCheck : public ::testing::TestWithParam<LinkCase> {};

TEST_P(WebLinkCheck, OnlyPlainHttpAddressesAreOpened) {
  EXPECT_EQ(Platform::IsWebLink(GetParam().url), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Table, WebLinkCheck,
                         ::testing::Values(LinkCase{"https://kestrova.invalid/games", true},
                                           LinkCase{"http://127.0.0.1:8765/x?a=1&b=2#top", true},
                                           LinkCase{"HTTPS://Example.org", true}, LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"-–help", false},
                                           LinkCase{"--help", false}, LinkCase{"https://", false},
                                           LinkCase{"https:///path", false}, LinkCase{"https://a.b/c d", false},
                                           LinkCase{"https://a.b/$(reboot)`x`", false},
                                           LinkCase{"https://a.b/\"; rm -rf ~", false},
                                           LinkCase{"https://a.b/\nsecond", false},
                                           LinkCase{"https://a.b/\xD0\xB6", false}, LinkCase{"", false}));

TEST(WebLinks, ARefusedLinkStartsNothing) { EXPECT_FALSE(Platform::OpenWebLink("file:///etc/passwd")); }

TEST(WebLinks, LinksLongerThanTheLimitAreRefused) {
  // The prefix is 12 characters, so 2012 in all must pass and 2112 must not; the exact limit
  // between them is not pinned here.
  EXPECT_TRUE(Platform::IsWebLink("https://a.b/" + std::string(2000, 'x')));
  EXPECT_FALSE(Platform::IsWebLink("https://a.b/" + std::string(2100, 'x')));
}

}  // namespace
