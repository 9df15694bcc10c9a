/*
 * Drives the MopubNetwork adapter against a mediation double and checks which requests, readiness
 * flags and callbacks result. Tests first run the init and begin-load hooks, then let the service
 * finish its start-up, which releases the waiting loads, and after that raise loaded, failed,
 * expired or dismissed events by ad unit id. Request counts per placement are the main evidence,
 * so each test builds on the requests that earlier steps already sent. Two paths out of the
 * adapter are watched as well: the rewarded callbacks, collected in `events`, and the host's own
 * events.
 */
#include <gtest/gtest.h>

#include "game/ads/networks/DummyNetwork.h"
#include "game/ads/networks/MopubNetwork.h"
#include "game/ads/networks/NetworksFactory.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using Kestrova::AdNetwork;
using Kestrova::AdPlacement;
using Kestrova::MopubNetwork;
using Kestrova::NetworksFactory;
using Testing::kInterstitialUnit;
using Testing::kRewardedUnit;

// The cast to a reference throws std::bad_cast if the factory hands out another type, so a wrong
// mapping fails the test at once instead of giving a null pointer.
MopubNetwork& Mopub() { return dynamic_cast<MopubNetwork&>(NetworksFactory::GetWrapperFor(AdNetwork::Mopub)); }

class MopubNetworkTest : public ::testing::Test, public Testing::AdsWorld {
 protected:
  // What the ad-unit wrappers do at construction and Load().
  void InitBoth() {
    Mopub().OnInitInterstitial();
    Mopub().OnBeginLoadInterstitial();
    // Both callbacks write to the same list, so a test can check their order relative to each
    // other and to the host's reward event.
    Mopub().OnInitRewarded([this] { events.push_back("complete"); }, [this] { events.push_back("close"); });
    Mopub().OnBeginLoadRewarded();
  }
  // Leaves one interstitial and one rewarded request outstanding, so the tests that use it start
  // counting from two requests in total.
  void StartUp() {
    InitBoth();
    mediation.FinishStartUp();
  }
  std::vector<std::string> events;
};

TEST_F(MopubNetworkTest, FactoryHandsOutOneAdapterPerNetwork) {
  EXPECT_EQ(&NetworksFactory::GetWrapperFor(AdNetwork::Mopub), &NetworksFactory::GetWrapperFor(AdNetwork::Mopub));
  // Admob is mapped to the same dummy object as Dummy, so the addresses must be equal, not just
  // the types.
  EXPECT_EQ(&NetworksFactory::GetWrapperFor(AdNetwork::Admob), &NetworksFactory::GetDummy());
  EXPECT_EQ(&NetworksFactory::GetWrapperFor(AdNetwork::Dummy), &NetworksFactory::GetDummy());
  // Mopub has no native side: it falls back to the dummy's.
  EXPECT_EQ(&Mopub().GetNative(), static_cast<Kestrova::INetworkNative*>(&NetworksFactory::GetDummy()));
  // The cast selects the interface subobject of the adapter, whose address can differ from that of
  // the whole object when a class has several bases.
  EXPECT_EQ(&Mopub().GetRewarded(), static_cast<Kestrova::INetworkRewarded*>(&Mopub()));
}

TEST_F(MopubNetworkTest, FirstLoadsWaitForTheServiceStartUp) {
  InitBoth();
  // Interstitial and rewarded were both initialised, yet the service is configured once, with the
  // interstitial unit as its id. The ASSERT also protects the index on the next line.
  ASSERT_EQ(mediation.configurations.size(), 1u);
  const auto& configuration = mediation.configurations[0];
  EXPECT_EQ(configuration.AdUnitId, kInterstitialUnit);
  EXPECT_EQ(configuration.MediatedNetworks,
            (std::vector<std::string>{"AdMob", "EngineAds", "AppLovin", "ironSource", "Facebook"}));
  // Both begin-load hooks have already run at this point; their loads are held back until the
  // start-up finishes.
  EXPECT_TRUE(mediation.requests.empty());
  EXPECT_FALSE(Mopub().IsInited());

  mediation.FinishStartUp();
  EXPECT_TRUE(Mopub().IsInited());
  ASSERT_EQ(mediation.registered.size(), 2u);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 1u);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Rewarded), 1u);
  EXPECT_TRUE(log.Contains("MopubNetwork interstitial ads begin to load..."));
  EXPECT_TRUE(log.Contains("MopubNetwork rewarded ads begin to load..."));
}

TEST_F(MopubNetworkTest, LoadWhileALoadIsOutstandingSendsNoSecondRequest) {
  StartUp();
  Mopub().LoadInterstitial();
  Mopub().LoadRewarded();
  // One request per placement is still open from StartUp(), so both extra loads are dropped and
  // the total stays 1 + 1 = 2.
  EXPECT_EQ(mediation.requests.size(), 2u);
  mediation.InterstitialLoadedEvent.Raise(kInterstitialUnit);
  EXPECT_TRUE(Mopub().IsInterstitialReady());
  // No request is open now, but the ad is ready, which is the other reason to send nothing.
  Mopub().LoadInterstitialIfNotLoaded();
  EXPECT_EQ(mediation.requests.size(), 2u);
}

TEST_F(MopubNetworkTest, EventsForOtherAdUnitsAreIgnored) {
  StartUp();
  // Every handler has to compare the unit id first. Without that check the expiry would send a
  // third request and the finished video would run the player's reward callbacks.
  mediation.InterstitialLoadedEvent.Raise("someone-else");
  mediation.RewardedVideoLoadedEvent.Raise("someone-else");
  mediation.InterstitialExpiredEvent.Raise("someone-else");
  mediation.FinishRewardedOnAnotherThread("someone-else", true);
  EXPECT_FALSE(Mopub().IsInterstitialReady());
  EXPECT_FALSE(Mopub().IsRewardedReady());
  EXPECT_EQ(mediation.requests.size(), 2u);
  EXPECT_TRUE(events.empty());
}

// A failed load is retried once, 30 s of game time later, only if nothing loaded meanwhile.
TEST_F(MopubNetworkTest, FailedLoadIsRetriedAfterThirtySecondsOfGameTime) {
  StartUp();
  // The line break is removed before logging, so an error text from the service cannot start a log
  // line of its own.
  mediation.InterstitialFailedEvent.Raise(kInterstitialUnit, "NO_FILL\nforged line");
  EXPECT_TRUE(log.Contains("MopubNetwork interstitial ads failed to load... NO_FILLforged line"));
  // 29.5 s is just short of the delay; the next step brings the total to 30.5 s, which crosses it.
  t.StepSeconds(29.5);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 1u);
  t.StepSeconds(1);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 2u);

  // Paused game: the retry waits.
  mediation.RewardedVideoFailedEvent.Raise(kRewardedUnit, "NO_FILL");
  // With a time scale of 0 the 60 s step adds nothing to game time, so the full 30 s are still to
  // run once the scale is back at 1.
  Engine::Time::SetTimeScale(0);
  t.StepSeconds(60);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Rewarded), 1u);
  Engine::Time::SetTimeScale(1);
  t.StepSeconds(30.5);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Rewarded), 2u);

  // Loaded before the retry is due: no request.
  mediation.InterstitialFailedEvent.Raise(kInterstitialUnit, "NO_FILL");
  Mopub().LoadInterstitial();  // something else started a load, which succeeds
  mediation.InterstitialLoadedEvent.Raise(kInterstitialUnit);
  t.StepSeconds(31);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 3u);
}

TEST_F(MopubNetworkTest, ExpiryAndCloseStartTheNextLoad) {
  StartUp();
  std::vector<std::string> dismissed;
  host().OnInterstitialDismissedEvent.Add([&] { dismissed.push_back("dismissed"); });
  mediation.InterstitialLoadedEvent.Raise(kInterstitialUnit);
  // An expired ad is dropped and replaced without any call from the game: the request from
  // start-up plus this one makes 2.
  mediation.InterstitialExpiredEvent.Raise(kInterstitialUnit);
  EXPECT_FALSE(Mopub().IsInterstitialReady());
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 2u);

  mediation.InterstitialLoadedEvent.Raise(kInterstitialUnit);
  Mopub().ShowInterstitial();
  EXPECT_TRUE(Mopub().IsInterstitialReady());  // until the dismissal
  // The dismissal, not the show, ends the ad's readiness and sends request number 3; the host
  // hears of it exactly once.
  mediation.InterstitialDismissedEvent.Raise(kInterstitialUnit);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 3u);
  EXPECT_EQ(dismissed.size(), 1u);

  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  mediation.RewardedVideoExpiredEvent.Raise(kRewardedUnit);
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Rewarded), 2u);
}

TEST_F(MopubNetworkTest, RewardRunsTheCompletionBeforeTheFacadeHearsOfIt) {
  StartUp();
  host().OnRewardReceived.Add([this] { events.push_back("facade reward"); });
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  Mopub().ShowRewarded();
  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, true);
  // The order is part of the contract: a host listener that reacts to the reward can rely on the
  // completion and close callbacks having run.
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "close", "facade reward"}));
  // The close started the next request.
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Rewarded), 2u);
}

TEST_F(MopubNetworkTest, WithoutAnInterstitialUnitTheServiceNeverStarts) {
  // This world has its own mediation double, so the adapter is fetched again after it is built and
  // the checks read `noInterstitial`, not the fixture's members.
  AdsWorld noInterstitial("", kRewardedUnit);
  auto& mopub = dynamic_cast<MopubNetwork&>(NetworksFactory::GetWrapperFor(AdNetwork::Mopub));
  mopub.OnInitInterstitial();
  mopub.OnInitRewarded({}, {});
  mopub.OnBeginLoadRewarded();
  EXPECT_FALSE(mopub.IsInterstitialEnabled());
  // Rewarded remains enabled, but the start-up is tied to the interstitial unit, so its load stays
  // waiting and no request goes out.
  EXPECT_TRUE(mopub.IsRewardedEnabled());
  EXPECT_TRUE(noInterstitial.mediation.configurations.empty());
  EXPECT_TRUE(noInterstitial.mediation.requests.empty());
}

TEST_F(MopubNetworkTest, AnEmptyRewardedUnitIsNeverRequested) {
  AdsWorld noRewarded(kInterstitialUnit, "");
  auto& mopub = dynamic_cast<MopubNetwork&>(NetworksFactory::GetWrapperFor(AdNetwork::Mopub));
  mopub.OnInitInterstitial();
  mopub.OnInitRewarded({}, {});
  noRewarded.mediation.FinishStartUp();
  mopub.LoadRewarded();
  EXPECT_EQ(noRewarded.mediation.RequestCount(AdPlacement::Rewarded), 0u);
  // Only the interstitial unit is registered; the empty id is left out there as well as in the
  // requests.
  EXPECT_EQ(noRewarded.mediation.registered.size(), 1u);
}

TEST_F(MopubNetworkTest, ConsentFollowsThePlayersChoice) {
  // The choice has to be set before StartUp(), because the configuration and the first requests
  // already carry it.
  Kestrova::KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(true);
  Kestrova::KestrovaLocator::userPrivacyData().SetUserAge(16);
  StartUp();
  EXPECT_TRUE(mediation.configurations[0].AllowLegitimateInterest);
  EXPECT_TRUE(mediation.requests[0].personalized);

  AdsWorld declined;
  Kestrova::KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(false);
  auto& mopub = dynamic_cast<MopubNetwork&>(NetworksFactory::GetWrapperFor(AdNetwork::Mopub));
  mopub.OnInitInterstitial();
  // OnBeginLoadInterstitial() was not called in this world, yet a request is expected below:
  // finishing the start-up is enough to send the first one.
  declined.mediation.FinishStartUp();
  EXPECT_EQ(declined.mediation.consentCalls, 1);
  EXPECT_FALSE(declined.mediation.configurations[0].AllowLegitimateInterest);
  ASSERT_FALSE(declined.mediation.requests.empty());
  EXPECT_FALSE(declined.mediation.requests[0].personalized);
}

// Rebuilt wrappers (SetValues) and a second start-up before the first finished must not subscribe
// anything twice: one reward, one impression, one start-up.
TEST_F(MopubNetworkTest, RepeatedInitSubscribesEverythingOnce) {
  InitBoth();
  InitBoth();
  EXPECT_EQ(mediation.configurations.size(), 1u);
  mediation.FinishStartUp();
  // A repeated finish must not release the first loads again, so the interstitial count remains 1.
  mediation.FinishStartUp();
  EXPECT_EQ(mediation.RequestCount(AdPlacement::Interstitial), 1u);

  int rewards = 0, impressions = 0;
  host().OnRewardReceived.Add([&] { ++rewards; });
  host().OnImpressionTrackedEvent.Add([&](auto&&...) { ++impressions; });
  Kestrova::ImpressionData impression;
  impression.AdUnitFormat = "Rewarded Video";
  // A revenue is needed here, since an impression without one is not passed on to the host.
  impression.PublisherRevenue = 0.0012;
  mediation.ImpressionTrackedEvent.Raise(kRewardedUnit, impression);
  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(impressions, 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
}

TEST_F(MopubNetworkTest, ImpressionsAreReportedOnlyWithARevenue) {
  StartUp();
  std::vector<std::string> titles;
  std::string json;
  host().OnImpressionTrackedEvent.Add([&](const std::string& format, const std::string& network, double revenue,
                                          const std::string& currency, const std::string& title,
                                          const std::string& full) {
    titles.push_back(title);
    EXPECT_EQ(network, "house");
    EXPECT_EQ(currency, "USD");
    EXPECT_GT(revenue, 0);
    EXPECT_FALSE(format.empty());
    json = full;
  });
  Kestrova::ImpressionData impression;
  impression.NetworkName = "house";
  impression.Currency = "USD";
  impression.AdUnitFormat = "Interstitial";
  mediation.ImpressionTrackedEvent.Raise(kInterstitialUnit, impression);  // no revenue
  EXPECT_TRUE(titles.empty());

  impression.PublisherRevenue = 0.00035;
  mediation.ImpressionTrackedEvent.Raise(kInterstitialUnit, impression);
  impression.AdUnitFormat = "Rewarded Video";
  mediation.ImpressionTrackedEvent.Raise(kRewardedUnit, impression);
  // The title depends on the kind of ad. The list has two entries for three raised impressions
  // because the first had no revenue.
  EXPECT_EQ(titles, (std::vector<std::string>{"af_interstitial", "af_rewarded"}));
  // The search text demands plain decimal notation: a writer that produced 3.5e-04 would fail
  // here.
  EXPECT_NE(json.find("\"publisher_revenue\":0.00035"), std::string::npos);
}

}  // namespace
