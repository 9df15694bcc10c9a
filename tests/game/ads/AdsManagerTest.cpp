#include <gtest/gtest.h>

#include <thread>

#include "content/sdk/SdkContent.h"
#include "game/ads/manager/AdsManager.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using Kestrova::AdNetwork;
using Kestrova::AdPlacement;
using Kestrova::AdsManager;
using Kestrova::SettingsSDK;
using Testing::kInterstitialUnit;
using Testing::kRewardedUnit;

class AdsManagerTest : public ::testing::Test, public Testing::AdsWorld {
 protected:
  AdsManagerTest() {
    SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Interstitial, AdNetwork::Mopub);
    SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Rewarded, AdNetwork::Mopub);
  }
  AdsManager& Started() {
    manager = std::make_unique<AdsManager>();
    mediation.FinishStartUp();
    return *manager;
  }
  void LoadInterstitial() { mediation.InterstitialLoadedEvent.Raise(kInterstitialUnit); }
  void DismissInterstitial() { mediation.InterstitialDismissedEvent.Raise(kInterstitialUnit); }
  std::size_t InterstitialShows() const {
    return static_cast<std::size_t>(std::count(mediation.shows.begin(), mediation.shows.end(), kInterstitialUnit));
  }
  // A frame in which the manager runs, as the SDK facade drives it.
  void Frame() {
    t.Step();
    manager->OnUpdate();
  }
  std::unique_ptr<AdsManager> manager;
};

TEST_F(AdsManagerTest, NothingIsShownWhileNothingIsLoaded) {
  AdsManager& ads = Started();
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  EXPECT_FALSE(ads.IsRewardedVideoLoaded());
  ads.ShowInterstitial();
  ads.ShowRewarded([] {}, [] {});
  EXPECT_TRUE(mediation.shows.empty());
  EXPECT_FALSE(ads.IsRewardedVideoShowing());
  EXPECT_THROW(ads.ShowBanner(), std::logic_error);
  EXPECT_THROW(ads.HideBanner(), std::logic_error);
}

// A second request within 5 s of game time shows nothing and is not remembered; time scale 0
// stops the gap from passing.
TEST_F(AdsManagerTest, InterstitialsAreAtLeastFiveSecondsOfGameTimeApart) {
  AdsManager& ads = Started();
  t.StepSeconds(0.1);
  LoadInterstitial();
  ads.ShowInterstitial();  // the very first shows at once, whatever the game time
  EXPECT_EQ(InterstitialShows(), 1u);
  DismissInterstitial();
  LoadInterstitial();

  t.StepSeconds(3);
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 1u);

  Engine::Time::SetTimeScale(0);
  t.StepSeconds(10);
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 1u);
  Engine::Time::SetTimeScale(1);

  t.StepSeconds(2.5);  // 5.5 s of game time after the first show
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 2u);
  EXPECT_NEAR(ads.LastTimeInterstitialShown(), Engine::Time::time(), 1e-4);
}

TEST_F(AdsManagerTest, DisabledInterstitialsStayOff) {
  AdsManager& ads = Started();
  LoadInterstitial();
  ads.DisableInterstitialAds();
  ads.SetValues(1, 20);
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 0u);
}

// The network reports from its own thread; the game hears of it on the main thread, in the next
// frame, exactly once, completion before close.
TEST_F(AdsManagerTest, RewardReachesTheMainThreadOnceInTheNextFrame) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  ASSERT_TRUE(ads.IsRewardedVideoLoaded());
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> calls;
  ads.ShowRewarded(
      [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        calls.push_back("reward");
      },
      [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        calls.push_back("close");
      });
  EXPECT_TRUE(ads.IsRewardedVideoShowing());

  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, true);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(ads.IsRewardedVideoShowing());
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
  Frame();
  Frame();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AdsManagerTest, VideoClosedEarlyQueuesOnlyTheClose) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  std::vector<std::string> calls;
  ads.ShowRewarded([&] { calls.push_back("reward"); }, [&] { calls.push_back("close"); });
  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, false);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

TEST_F(AdsManagerTest, SecondShowWhileShowingIsRefused) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  std::vector<std::string> calls;
  ads.ShowRewarded([&] { calls.push_back("first"); }, {});
  ads.ShowRewarded([&] { calls.push_back("second"); }, {});
  EXPECT_TRUE(log.Contains("Already showing!"));
  EXPECT_EQ(mediation.shows.size(), 1u);
  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, true);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(AdsManagerTest, ShowingEndsTenSecondsOfRealTimeAfterTheStart) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  ads.ShowRewarded({}, {});
  Engine::Time::SetTimeScale(0);  // real time, not game time
  for (int i = 0; i < 9 * 30; ++i) Frame();
  EXPECT_TRUE(ads.IsRewardedVideoShowing());
  for (int i = 0; i < 2 * 30; ++i) Frame();
  EXPECT_FALSE(ads.IsRewardedVideoShowing());
  ads.ShowRewarded({}, {});
  EXPECT_EQ(mediation.shows.size(), 2u);
}

// A callback that starts the next show, whose network answers at once on this very thread, must
// not deadlock on the queue; what it queues still runs in the same frame, in order.
TEST_F(AdsManagerTest, ACallbackMayStartTheNextShowAtOnce) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  std::vector<std::string> calls;
  ads.ShowRewarded(
      [&] {
        calls.push_back("first reward");
        ads.ShowRewarded([&] { calls.push_back("second reward"); }, {});
        mediation.GrantRewardOnThisThread(kRewardedUnit);
      },
      [&] { calls.push_back("first close"); });
  mediation.GrantRewardOnThisThread(kRewardedUnit);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first reward", "second reward"}));
}

// Rebuilding the wrappers while a video shows must not lose its reward.
TEST_F(AdsManagerTest, SetValuesKeepsTheCallbacksOfAShowInProgress) {
  AdsManager& ads = Started();
  mediation.RewardedVideoLoadedEvent.Raise(kRewardedUnit);
  int rewards = 0;
  ads.ShowRewarded([&] { ++rewards; }, {});
  ads.SetValues(3, 20);
  EXPECT_EQ(ads.InterstitialMinimalDelay, 3);
  EXPECT_TRUE(ads.IsRewardedVideoShowing());
  mediation.FinishRewardedOnAnotherThread(kRewardedUnit, true);
  Frame();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, GivenQueuesReplaceTheSettings) {
  manager = std::make_unique<AdsManager>(5.0f, 20, std::vector<AdNetwork>{AdNetwork::Admob},
                                         std::vector<AdNetwork>{AdNetwork::Admob, AdNetwork::Admob});
  mediation.FinishStartUp();
  EXPECT_TRUE(mediation.configurations.empty());  // Mopub is not in the queues
  EXPECT_EQ(manager->Rewarded()->NetworksQueue().size(), 2u);
  EXPECT_FALSE(manager->IsInterstitialLoaded());
}

// Interstitial queue [Mopub, KestrovaAds] with the publisher's SDK stand-in behind the bridge.
class InterstitialQueueTest : public AdsManagerTest {
 protected:
  InterstitialQueueTest() {
    Platform::InstallNativeStandIns(t.world());
    t.world().Service<Kestrova::MediationLocator>().Set(&mediation);  // the scripted service, not the house ads
    Content::Sdk::InstallSdkContent(t.world().Assets());
    UseTokens(kInterstitialUnit, kRewardedUnit);
    Engine::GameObject::Create(Kestrova::KestrovaAds::GAME_OBJECT_NAME);  // the SDK object, bridge added by the manager
    SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Interstitial, AdNetwork::KestrovaAds);
  }
  Platform::Native::PublisherSdkStandIn& Publisher() {
    return t.world().Service<Platform::Native::PublisherSdkStandIn>();
  }
};

TEST_F(InterstitialQueueTest, TheFirstReadyNetworkInQueueOrderShows) {
  AdsManager& ads = Started();
  ASSERT_NE(ads.Bridge(), nullptr);
  EXPECT_EQ(ads.Interstitial()->NetworksQueue(), (std::vector<AdNetwork>{AdNetwork::Mopub, AdNetwork::KestrovaAds}));
  LoadInterstitial();
  ASSERT_TRUE(Publisher().IsInterstitialLoaded());
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 1u);
  EXPECT_FALSE(Publisher().IsShowing());
  EXPECT_TRUE(log.Contains("Show Mopub interstitial"));
}

TEST_F(InterstitialQueueTest, AFailedNetworkFallsThroughToTheNext) {
  AdsManager& ads = Started();
  mediation.InterstitialFailedEvent.Raise(kInterstitialUnit, "NO_FILL");
  ASSERT_TRUE(ads.IsInterstitialLoaded());
  ads.ShowInterstitial();
  EXPECT_EQ(InterstitialShows(), 0u);
  EXPECT_TRUE(Publisher().IsShowing());
  EXPECT_TRUE(log.Contains("Show KestrovaAds interstitial"));
}

}  // namespace
