/*
 * Checks how an install referrer string from the native side is split into pairs and sorted into a
 * type. A table registers a fake native answer per case and compares both the type and the full
 * text. Other tests pin the splitting rules, the exact bytes of the campaign type, and the
 * fallback when no native class is registered.
 */
#include <gtest/gtest.h>

#include "engine/native/NativeBridge.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/referrer/ReferrerReceiver.h"
#include "tests/support/TestWorld.h"

namespace ReferrerContract = Kestrova::NativeContract::InstallReferrer;

namespace {

using Kestrova::ReferrerReceiver::ReferrerReceiver;

struct ReferrerCase {
  const char* name;
  const char* referrer;
  const char* type;
};

class ReferrerClassification : public ::testing::TestWithParam<ReferrerCase> {
 protected:
  Testing::TestWorld t;
};

TEST_P(ReferrerClassification, TypeAndFullTextFromTheNativeReceiver) {
  std::string referrer = GetParam().referrer;
  Engine::NativeBridge::RegisterClass(ReferrerContract::Class)
      .AddStatic(ReferrerContract::GetReferrer, [referrer](const auto&) { return referrer; });
  ReferrerReceiver receiver;
  EXPECT_EQ(receiver.GetTypeReferrer(), GetParam().type);
  // An empty answer and the marker text mean the same, and both are reported as the marker.
  bool missing = referrer.empty() || referrer == "EMPTY_REFERRER";
  EXPECT_EQ(receiver.GetFullReferrerString(), missing ? "EMPTY_REFERRER" : referrer);
}

// The cases fix the precedence: organic medium first, then the banner key, then a campaign key,
// otherwise "other". Only the first value of a repeated key counts, so
// "utm_medium=cpc&utm_medium=organic" isn't organic. Matching is exact, with no case folding or
// percent decoding.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferrerClassification,
    ::testing::Values(ReferrerCase{"Organic", "utm_source=google-play&utm_medium=organic", "organic"},
                      ReferrerCase{"Campaign", "utm_medium=cpc&utm_campaign=spring", "\u0441ampaign"},
                      ReferrerCase{"CampaignId", "campaignId=42", "\u0441ampaign"},
                      ReferrerCase{"BannerBeatsCampaign", "tolv_banner=1&utm_campaign=x", "kestrova"},
                      ReferrerCase{"FirstOccurrenceWins", "utm_medium=organic&utm_medium=cpc", "organic"},
                      ReferrerCase{"LaterOrganicLoses", "utm_medium=cpc&utm_medium=organic", "other"},
                      ReferrerCase{"OrganicBeatsBanner", "tolv_banner=1&utm_medium=organic", "organic"},
                      ReferrerCase{"OrganicIsCaseSensitive", "utm_medium=Organic", "other"},
                      ReferrerCase{"NoPairs", "just some text", "other"},
                      ReferrerCase{"EscapesNotDecoded", "utm%5Fmedium=organic", "other"},
                      ReferrerCase{"Missing", "EMPTY_REFERRER", "other"}, ReferrerCase{"NoNativeAnswer", "", "other"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferrerReceiver, CampaignTypeStartsWithCyrillicEs) {
  std::string type = ReferrerReceiver::Сampaign;
  ASSERT_EQ(type.size(), 9u);  // two bytes for the Cyrillic letter
  EXPECT_EQ(type.substr(0, 2), "\xD1\x81");
  // The value looks like the Latin word but doesn't equal it, so code that compares types should
  // use the constant, not a typed-in literal.
  EXPECT_NE(type, "campaign");
}

TEST(ReferrerReceiver, SplitStringKeepsFirstKeyAndSecondPart) {
  // Here "a=9" loses to the earlier "a=1", and "b=2=3" keeps only "2". The empty segment and "c",
  // which has no equals sign, are skipped, while "=x" gives an empty key and "d=" an empty value.
  auto pairs = ReferrerReceiver::SplitString("a=1&b=2=3&&c&a=9&=x&d=");
  EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"", "x"}, {"d", ""}}));
  EXPECT_TRUE(ReferrerReceiver::SplitString("").empty());
}

TEST(ReferrerReceiver, WithoutANativeSideItIsAMissingReferrer) {
  Testing::TestWorld t;
  Engine::LogCapture log;
  ReferrerReceiver receiver;
  EXPECT_EQ(receiver.GetFullReferrerString(), "EMPTY_REFERRER");
  EXPECT_EQ(receiver.GetTypeReferrer(), "other");
}

}  // namespace
