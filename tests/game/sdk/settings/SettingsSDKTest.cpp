/*
 * Checks the SDK settings that are reached through static calls: the lists of networks to
 * initialise, the queues of networks, and the choice of privacy policy address. The queues start
 * empty and are filled by the caller, with different duplicate rules for ads and analytics. This
 * state starts afresh with a new test world, which keeps the tests independent. The policy address
 * comes from a table of application prefixes, read from overridden settings. The last test covers
 * the text names of the network enums.
 */
#include <gtest/gtest.h>

#include "game/foundation/settings/Settings.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "tests/support/TestWorld.h"

using Kestrova::AdNetwork;
using Kestrova::SettingsSDK;
using Kestrova::Analytics::AnalyticsNetwork;
using AdTypes = SettingsSDK::AdTypes;

namespace {

class SettingsSDKTest : public ::testing::Test {
 protected:
  Testing::TestWorld t;
};

TEST_F(SettingsSDKTest, StartsWithTheDefaultListsAndEmptyQueues) {
  EXPECT_EQ(SettingsSDK::GetInterstitialToInitList(), (std::vector{AdNetwork::Mopub, AdNetwork::KestrovaAds}));
  EXPECT_EQ(SettingsSDK::GetRewardedToInitList(), std::vector{AdNetwork::Mopub});
  EXPECT_EQ(SettingsSDK::GetBannerToInitList(), std::vector{AdNetwork::Mopub});
  EXPECT_EQ(SettingsSDK::GetAnalyticsToInitList(),
            (std::vector{AnalyticsNetwork::Amplitude, AnalyticsNetwork::Kestrova}));
  // Queues are returned by pointer, and a known type must give a real, empty queue. Null is kept
  // for an unknown type, as the cast of 7 below shows, so callers with an unchecked type must test
  // for it.
  for (AdTypes type : {AdTypes::Interstitial, AdTypes::Rewarded, AdTypes::Banner}) {
    ASSERT_NE(SettingsSDK::GetAdsNetworksQueue(type), nullptr);
    EXPECT_TRUE(SettingsSDK::GetAdsNetworksQueue(type)->empty());
  }
  EXPECT_TRUE(SettingsSDK::GetAnalyticsNetworksQueue().empty());
  EXPECT_TRUE(SettingsSDK::GetAnalyticsDelayedNetworksQueue().empty());
  EXPECT_EQ(SettingsSDK::GetAdsNetworksQueue(static_cast<AdTypes>(7)), nullptr);
}

// The second Mopub is dropped and the order of first insertion kept. The queues are separate per
// type, so Mopub can still enter the rewarded one.
TEST_F(SettingsSDKTest, AdQueuesAppendUnlessPresent) {
  SettingsSDK::AddToAdsNetworkQueue(AdTypes::Interstitial, AdNetwork::Mopub);
  SettingsSDK::AddToAdsNetworkQueue(AdTypes::Interstitial, AdNetwork::KestrovaAds);
  SettingsSDK::AddToAdsNetworkQueue(AdTypes::Interstitial, AdNetwork::Mopub);
  SettingsSDK::AddToAdsNetworkQueue(AdTypes::Rewarded, AdNetwork::Mopub);
  SettingsSDK::AddToAdsNetworkQueue(static_cast<AdTypes>(7), AdNetwork::Mopub);  // ignored
  EXPECT_EQ(*SettingsSDK::GetAdsNetworksQueue(AdTypes::Interstitial),
            (std::vector{AdNetwork::Mopub, AdNetwork::KestrovaAds}));
  EXPECT_EQ(*SettingsSDK::GetAdsNetworksQueue(AdTypes::Rewarded), std::vector{AdNetwork::Mopub});
  EXPECT_TRUE(SettingsSDK::GetAdsNetworksQueue(AdTypes::Banner)->empty());
}

// Removing Kestrova from "Kestrova, Amplitude, Kestrova" takes out the first match and leaves
// "Amplitude, Kestrova". In the same way, one of the two delayed AppsFlyer entries stays.
TEST_F(SettingsSDKTest, AnalyticsQueuesAllowDuplicatesAndRemoveOneAtATime) {
  SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork::Kestrova);
  SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork::Amplitude);
  SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork::Kestrova);
  SettingsSDK::AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork::AppsFlyer);
  SettingsSDK::AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork::AppsFlyer);
  SettingsSDK::RemoveFromAnalyticsNetworkQueue(AnalyticsNetwork::Kestrova);
  SettingsSDK::RemoveFromAnalyticsNetworkQueue(AnalyticsNetwork::Tenjin);  // not there: nothing
  SettingsSDK::RemoveFromDelayedAnalyticsNetworkQueue(AnalyticsNetwork::AppsFlyer);
  EXPECT_EQ(SettingsSDK::GetAnalyticsNetworksQueue(),
            (std::vector{AnalyticsNetwork::Amplitude, AnalyticsNetwork::Kestrova}));
  EXPECT_EQ(SettingsSDK::GetAnalyticsDelayedNetworksQueue(), std::vector{AnalyticsNetwork::AppsFlyer});
}

TEST_F(SettingsSDKTest, EachWorldStartsFromTheDefaults) {
  SettingsSDK::AddToAdsNetworkQueue(AdTypes::Banner, AdNetwork::Mopub);
  // The map is changed in place, so the defaults have to be rebuilt for the new world, not merely
  // read again.
  SettingsSDK::PreferencesAdsSdks()[AdTypes::Banner].clear();
  // The fixture's own world is still alive here; constructing another one is enough to bring back
  // the defaults.
  Testing::TestWorld fresh;
  EXPECT_TRUE(SettingsSDK::GetAdsNetworksQueue(AdTypes::Banner)->empty());
  EXPECT_EQ(SettingsSDK::GetBannerToInitList(), std::vector{AdNetwork::Mopub});
}

struct PolicyCase {
  const char* name;
  const char* application;
  const char* table;  // JSON or nullptr for no setting
  const char* expected;
};

class PolicyUrl : public ::testing::TestWithParam<PolicyCase> {
 protected:
  Testing::TestWorld t;
  Engine::LogCapture log;
};

TEST_P(PolicyUrl, LongestMatchingPrefixElseTheDefault) {
  const PolicyCase& c = GetParam();
  Utilities::Settings::SetOverride(SettingsSDK::ApplicationIdentifierSetting, c.application);
  // A null table leaves the setting without an override, which is a different case from a table
  // with no matching prefix, though both end in the default address.
  if (c.table) Utilities::Settings::SetOverride(SettingsSDK::PolicyUrlsSetting, nlohmann::json::parse(c.table));
  EXPECT_EQ(SettingsSDK::GetPolicyUrl(), c.expected);
}

// For "com.kestrova.lawnslide" the prefixes of 4, 13 and 17 characters all match, and the
// 17-character one wins whatever its place in the table. An entry whose value isn't text is passed
// over, so a number under the longest prefix lets the shorter "com." answer.
INSTANTIATE_TEST_SUITE_P(
    Table, PolicyUrl,
    ::testing::Values(
        PolicyCase{"NoTable", "com.kestrova.lawnslide", nullptr, SettingsSDK::DefaultPolicyUrl},
        PolicyCase{"Prefix", "com.kestrova.lawnslide", R"({"com.kestrova.": "https://k/p"})", "https://k/p"},
        PolicyCase{"LongestWins", "com.kestrova.lawnslide",
                   R"({"com.": "https://any", "com.kestrova.lawn": "https://lawn", "com.kestrova.": "https://k"})",
                   "https://lawn"},
        PolicyCase{"NoMatch", "org.other.game", R"({"com.kestrova.": "https://k/p"})", SettingsSDK::DefaultPolicyUrl},
        PolicyCase{"NonTextEntrySkipped", "com.kestrova.lawnslide", R"({"com.kestrova.lawn": 5, "com.": "https://c"})",
                   "https://c"}),
    [](const auto& info) { return std::string(info.param.name); });

// The key is the lower-case form of the name. A value outside the enum falls back to its number,
// so 40 gives "40" and not an empty name.
TEST(AdNetworkNames, LowerCaseNamesFindTokens) {
  EXPECT_EQ(Kestrova::AdNetworkKey(AdNetwork::KestrovaAds), "kestrovaads");
  EXPECT_EQ(Kestrova::AdNetworkKey(AdNetwork::Mopub), "mopub");
  EXPECT_EQ(Kestrova::AdNetworkName(AdNetwork::Dummy), "Dummy");
  EXPECT_EQ(Kestrova::Analytics::AnalyticsNetworkKey(AnalyticsNetwork::Amplitude), "amplitude");
  EXPECT_EQ(Kestrova::Analytics::AnalyticsNetworkName(AnalyticsNetwork::Dummy), "Dummy");
  EXPECT_EQ(Kestrova::AdNetworkName(static_cast<AdNetwork>(40)), "40");
}

}  // namespace
