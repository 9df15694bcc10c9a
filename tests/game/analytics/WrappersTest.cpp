/*
 * Compares what the analytics wrappers hand on with expected text, using records kept by the
 * fixture: client events, native calls and the dummy's log lines. The factory test works on shared
 * objects and compares addresses, while the others build a wrapper of their own. The final table
 * calls the static FlattenMap directly, so it needs neither a wrapper nor a client.
 */
#include "game/analytics/AmplitudeAnalytics.h"
#include "game/analytics/AnalyticsFactory.h"
#include "game/analytics/DummyAnalytics.h"
#include "game/analytics/KestrovaAnalytics.h"
#include "tests/game/analytics/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

using Kestrova::Analytics::AmplitudeAnalytics;
using Kestrova::Analytics::AnalyticsFactory;
using Kestrova::Analytics::DummyAnalytics;
using Kestrova::Analytics::KestrovaAnalytics;
using N = AnalyticsNetwork;

using WrappersTest = AnalyticsFixture;

TEST_F(WrappersTest, FactoryHandsOutOneSharedWrapperPerClass) {
  auto& amplitudeWrapper = AnalyticsFactory::GetWrapperFor(N::Amplitude);
  EXPECT_NE(dynamic_cast<AmplitudeAnalytics*>(&amplitudeWrapper), nullptr);
  EXPECT_EQ(&AnalyticsFactory::GetWrapperFor(N::Amplitude), &amplitudeWrapper);
  EXPECT_NE(dynamic_cast<KestrovaAnalytics*>(&AnalyticsFactory::GetWrapperFor(N::Kestrova)), nullptr);
  // These six networks have no wrapper of their own and fall back to the dummy, so a caller still
  // gets a usable reference. Comparing addresses instead of types shows that it is the same object
  // and not another DummyAnalytics.
  for (N network : {N::AppsFlyer, N::Facebook, N::Kochava, N::EngineAnalytics, N::Tenjin, N::Dummy})
    EXPECT_EQ(&AnalyticsFactory::GetWrapperFor(network), &AnalyticsFactory::GetDummy());
  EXPECT_NE(dynamic_cast<DummyAnalytics*>(&AnalyticsFactory::GetDummy()), nullptr);
  // Unlike GetWrapperFor, this lookup returns a pointer and can answer null, so its result has to
  // be tested before use.
  EXPECT_EQ(AnalyticsFactory::GetWrapperForImpressionLevel(N::Amplitude), nullptr);
  // Every wrapper keeps the enumeration's first value as its type.
  EXPECT_EQ(AnalyticsFactory::GetWrapperFor(N::Kestrova).type, N::Amplitude);
  EXPECT_EQ(AnalyticsFactory::GetDummy().type, N::Amplitude);
}

TEST_F(WrappersTest, AmplitudeRevenueIsOneUnitUnderTheTitle) {
  AmplitudeAnalytics wrapper;
  wrapper.TrackRevenue("interstitial", 0.25, "USD");
  // A given title replaces the default af_revenue, and the quantity stays 1. The placement, the
  // currency and the fifth argument do not reach the recorded event.
  wrapper.TrackRevenue("rewarded", 1.5, "EUR", "reward_title", "ignored");
  EXPECT_EQ(amplitude.events, (std::vector<std::string>{"revenue af_revenue 1 0.25", "revenue reward_title 1 1.5"}));
}

TEST_F(WrappersTest, AmplitudeCollectionSwitchIsTheClientsOptOut) {
  AmplitudeAnalytics wrapper;
  // The flag is inverted on its way to the client: collection false becomes opted out true.
  wrapper.SetCollectDataAvailable(false);
  EXPECT_TRUE(amplitude.optedOut);
  wrapper.SetCollectDataAvailable(true);
  EXPECT_FALSE(amplitude.optedOut);
}

TEST_F(WrappersTest, DummyWritesOneLinePerCall) {
  DummyAnalytics dummy;
  dummy.Init(false);
  EXPECT_TRUE(dummy.isInited());
  dummy.SendEvent("a", AnalyticsMap{{"k", 1}});
  dummy.SendEvent("a", "b", "c");
  dummy.SessionStart({});
  dummy.SetUserProperties({});
  dummy.SetCustomerUserID("id");
  dummy.SetCollectDataAvailable(false);
  // Neither this call, SetCollectDataAvailable nor Init adds a line, so eight calls leave five.
  // The map passed with the first event is not written out either.
  dummy.GetStatus();
  EXPECT_EQ(DummyLines(),
            (std::vector<std::string>{"Analytics sendEvent a", "Analytics sendEvent a, b, c", "Analytics SessionStart",
                                      "Analytics SetUserProperties", "Analytics SetCustomerUserID"}));
}

TEST_F(WrappersTest, PublisherWrapperWithoutBridgeDoesNothing) {
  t.world().Destroy(&t.world().FindObjectOfType<Kestrova::KestrovaAds>()->gameObject());
  t.Step();
  KestrovaAnalytics wrapper;
  wrapper.Init(true);
  wrapper.SendEvent("x");
  EXPECT_TRUE(native.empty());
  // Init was called, yet the wrapper stays uninitialised while the bridge object is gone.
  EXPECT_FALSE(wrapper.isInited());
}

struct FlattenCase {
  const char* name;
  AnalyticsMap map;
  const char* text;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const FlattenCase& c, std::ostream* os) { *os << c.name; }

class Flatten : public ::testing::TestWithParam<FlattenCase> {};

TEST_P(Flatten, KeysAndValuesInOrder) { EXPECT_EQ(KestrovaAnalytics::FlattenMap(GetParam().map), GetParam().text); }

// Each pair becomes its key, a colon and space, its value, then a semicolon and space, with the
// last separator kept: {"count", 3} gives "count: 3; ". A null value leaves its place empty but
// keeps the key, and pairs are not sorted, so z comes before a.
INSTANTIATE_TEST_SUITE_P(KestrovaAnalytics, Flatten,
                         ::testing::Values(FlattenCase{"Empty", {}, ""},
                                           FlattenCase{"Count", {{"count", 3}}, "count: 3; "},
                                           FlattenCase{"AbsentValueIsEmpty", {{"k", nullptr}}, "k: ; "},
                                           FlattenCase{"InsertionOrder",
                                                       {{"z", "last"}, {"a", 1.5}, {"m", true}},
                                                       "z: last; a: 1.5; m: true; "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace AnalyticsTesting
