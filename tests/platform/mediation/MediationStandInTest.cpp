#include <gtest/gtest.h>

#include <thread>

#include "content/ads/AdsContent.h"
#include "engine/ui/UI.h"
#include "game/ads/IAdsHost.h"
#include "game/ads/manager/AdsManager.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/ads/mediation/MediationLocator.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/settings/SettingsSDK.h"
#include "platform/mediation/HouseAdView.h"
#include "platform/mediation/MediationSettings.h"
#include "platform/mediation/MediationStandIn.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::AdNetwork;
using Kestrova::AdPlacement;
using Kestrova::SettingsSDK;
using Platform::Mediation::HouseAdView;
using Platform::Mediation::MediationStandIn;
using Utilities::Settings;

// The same two ids are registered in StartUp and written into the token asset, so the ads manager
// asks for units with these names.
constexpr const char* kInterstitial = "desk-interstitial";
constexpr const char* kRewarded = "desk-rewarded";

class MediationStandInTest : public ::testing::Test {
 protected:
  MediationStandInTest() {
    Content::Ads::InstallAdsContent(t.world().Assets());
    // The step lengths in the tests rest on these two values: an ad answers after 1 s and the SDK
    // is ready after 0.2 s.
    Settings::SetOverride(Platform::Mediation::LoadMsSetting, 1000);
    Settings::SetOverride(Platform::Mediation::InitMsSetting, 200);
    // No price server: the receiver's request fails at once.
    Settings::SetOverride(Kestrova::MopubReceiver::PricesUrlSetting,
                          "http://127.0.0.1:" + std::to_string(Testing::UnusedPort()));
    // Has to come before the recording below, because mediation() looks the service up in the
    // world.
    Platform::Mediation::InstallMediationStandIn(t.world());
    Record(mediation().InterstitialLoadedEvent, "interstitial loaded");
    Record(mediation().InterstitialExpiredEvent, "interstitial expired");
    Record(mediation().InterstitialDismissedEvent, "interstitial dismissed");
    Record(mediation().RewardedVideoLoadedEvent, "rewarded loaded");
    Record(mediation().RewardedVideoClosedEvent, "rewarded closed");
    Record(mediation().SdkInitializedEvent, "initialised");
    // Keeps the cause and drops the unit id, so a request without an ad is recorded as "failed
    // NO_FILL", for example.
    mediation().InterstitialFailedEvent.Add(
        [this](const std::string&, const std::string& e) { events.push_back("failed " + e); });
    mediation().RewardedVideoReceivedRewardEvent.Add(
        [this](const std::string&, const std::string&, float) { events.push_back("reward"); });
  }
  MediationStandIn& mediation() { return t.world().Service<MediationStandIn>(); }
  // The handler outlives this call, so it holds its own copy of the name.
  void Record(Engine::Event<std::string>& event, std::string name) {
    event.Add([this, name](const std::string&) { events.push_back(name); });
  }
  // Steps 0.25 s to get past the 0.2 s initialisation, then registers one unit per format. The
  // list is cleared last so that a test sees only the events it causes itself.
  void StartUp() {
    mediation().InitializeSdk({kInterstitial, {}, false});
    t.StepSeconds(0.25);
    mediation().LoadAdUnits(AdPlacement::Interstitial, {kInterstitial});
    mediation().LoadAdUnits(AdPlacement::Rewarded, {kRewarded});
    events.clear();
  }
  // Supplies the unit ids by way of the token asset. RewardedEndToEnd calls this before it builds
  // the ads manager.
  void UseTokens() {
    t.world().Assets().AddAsset(Kestrova::IDChecker::KestrovaIDSettings::AssetName, [] {
      auto asset = std::make_unique<Kestrova::IDChecker::KestrovaIDSettings>();
      asset->JsonString = std::string(R"({"params": {"mopub_interstitial": ")") + kInterstitial +
                          R"(", "mopub_rewarded": ")" + kRewarded + R"("}})";
      return asset;
    });
  }
  // Gives null when no ad is showing or the view has no button of that name, so check for a
  // showing ad before pressing it.
  Engine::UI::Button* CloseButton() {
    HouseAdView* view = mediation().Showing();
    if (!view) return nullptr;
    for (auto* button : view->gameObject().GetComponentsInChildren<Engine::UI::Button>(true))
      if (button->gameObject().GetName() == Kestrova::HouseAds::CloseButton) return button;
    return nullptr;
  }

  // Declared before the world and so destroyed after it: what the world logs while it is torn down
  // is still captured.
  Engine::LogCapture log;
  Testing::TestWorld t;
  std::vector<std::string> events;
};

TEST_F(MediationStandInTest, RegistersAsTheWorldsService) {
  // The cast compares both sides as the interface type, since a base class pointer may differ from
  // the address of the whole object.
  EXPECT_EQ(&Kestrova::MediationLocator::Current(), static_cast<Kestrova::IMediationService*>(&mediation()));
}

TEST_F(MediationStandInTest, StartsUpAndAnswersRequestsAfterTheirLatency) {
  mediation().InitializeSdk({kInterstitial, {}, false});
  // 0.1 s is short of the 0.2 s initialisation; the next step brings the total to 0.25 s.
  t.StepSeconds(0.1);
  EXPECT_TRUE(events.empty());
  t.StepSeconds(0.15);
  EXPECT_EQ(events, (std::vector<std::string>{"initialised"}));
  mediation().LoadAdUnits(AdPlacement::Interstitial, {kInterstitial});
  events.clear();

  mediation().RequestInterstitialAd(kInterstitial, "");
  // Checked on both sides of the 1 s latency: nothing at 0.9 s, loaded by 1.1 s.
  t.StepSeconds(0.9);
  EXPECT_TRUE(events.empty());
  t.StepSeconds(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded"}));
}

// A null setting leaves the settings as the fixture made them, and startUp false sends the request
// to an SDK that was never initialised. The expected text is the cause without the "failed "
// prefix.
struct FailureCase {
  const char* name;
  const char* setting;
  nlohmann::json value;
  bool startUp;
  const char* unit;
  const char* expected;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class StandInFailures : public MediationStandInTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StandInFailures, RequestFailsWithTheCause) {
  const FailureCase& c = GetParam();
  if (c.setting) Settings::SetOverride(c.setting, c.value);
  if (c.startUp) StartUp();
  mediation().RequestInterstitialAd(c.unit, "");
  // Goes past the 1 s latency, so a failure that arrives only with the answer is seen, and so
  // would be an ad that loaded by mistake.
  t.StepSeconds(1.1);
  EXPECT_EQ(events, (std::vector<std::string>{std::string("failed ") + c.expected}));
}

// WrongFormat uses a unit that StartUp did register, but for rewarded videos. As an interstitial
// it gets the same answer as an unknown id.
INSTANTIATE_TEST_SUITE_P(
    Settings, StandInFailures,
    ::testing::Values(FailureCase{"NoFill", Platform::Mediation::FillRateSetting, 0.0, true, kInterstitial, "NO_FILL"},
                      FailureCase{"Offline", Platform::Mediation::OfflineSetting, true, true, kInterstitial,
                                  "NETWORK_ERROR"},
                      FailureCase{"BeforeStartUp", nullptr, nullptr, false, kInterstitial, "SDK_NOT_INITIALIZED"},
                      FailureCase{"UnknownUnit", nullptr, nullptr, true, "someone-else", "AD_UNIT_NOT_REGISTERED"},
                      FailureCase{"WrongFormat", nullptr, nullptr, true, kRewarded, "AD_UNIT_NOT_REGISTERED"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationStandInTest, LoadedAdsExpire) {
  // The ad loads at about 1 s and so expires at about 4 s. The steps below stop at 3.9 s, where it
  // is still good, and at 4.2 s, where it is not.
  Settings::SetOverride(Platform::Mediation::ExpirySetting, 3.0);
  StartUp();
  mediation().RequestInterstitialAd(kInterstitial, "");
  t.StepSeconds(1.1);
  t.StepSeconds(2.8);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded"}));
  t.StepSeconds(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded", "interstitial expired"}));
}

TEST_F(MediationStandInTest, RevokedConsentStopsPersonalisedRequests) {
  StartUp();
  mediation().GrantConsent();
  mediation().RequestInterstitialAd(kInterstitial, "");
  mediation().RevokeConsent();
  mediation().RequestRewardedVideo({kRewarded});
  // No time has to pass, as requests are listed when they are made. Each keeps the consent of that
  // moment, so the revocation leaves the first one personalised.
  ASSERT_EQ(mediation().Requests().size(), 2u);
  EXPECT_TRUE(mediation().Requests()[0].personalized);
  EXPECT_FALSE(mediation().Requests()[1].personalized);
}

// The interstitial's close button works only after 2 s of real time, even in a paused game; the
// dismissal follows the close, and the impression carries the placement's price.
TEST_F(MediationStandInTest, HouseInterstitialClosesAfterTwoSeconds) {
  auto* receiver = Engine::GameObject::Create("Prices")->AddComponent<Kestrova::MopubReceiver>();
  // The line reads unit, placement, price. The first two together, "desk-interstitial|house", are
  // what the receiver reports once the ad has loaded.
  receiver->ParseServerPrices(std::string(kInterstitial) + "|house|2.5", false);
  std::optional<Kestrova::ImpressionData> impression;
  mediation().ImpressionTrackedEvent.Add(
      [&](const std::string&, const Kestrova::ImpressionData& i) { impression = i; });
  StartUp();
  mediation().RequestInterstitialAd(kInterstitial, "");
  t.StepSeconds(1.1);
  t.Step();  // the placement message reaches the receiver
  EXPECT_EQ(receiver->InterstitialString, std::string(kInterstitial) + "|house");
  EXPECT_FLOAT_EQ(receiver->InterstitialPrice, 2.5f);

  // Stops the game's scaled time, so a close button that counted scaled seconds would never start
  // to work.
  Engine::Time::SetTimeScale(0);
  mediation().ShowInterstitialAd(kInterstitial);
  ASSERT_NE(CloseButton(), nullptr);
  t.Step();
  ASSERT_TRUE(impression.has_value());
  EXPECT_EQ(impression->AdUnitFormat, "Interstitial");
  ASSERT_TRUE(impression->PublisherRevenue.has_value());
  // The price is for a thousand impressions, so a price of 2.5 makes one impression worth 0.0025.
  EXPECT_DOUBLE_EQ(*impression->PublisherRevenue, 2.5f / 1000.0);

  // Still under 2 s since the ad was shown, so this first press must leave it open.
  t.StepSeconds(1.8);
  CloseButton()->Press();
  t.Step();
  EXPECT_NE(mediation().Showing(), nullptr);
  // Brings the total past 2 s, and the same button now closes the ad.
  t.StepSeconds(0.3);
  CloseButton()->Press();
  t.Step(2);
  EXPECT_EQ(mediation().Showing(), nullptr);
  EXPECT_EQ(events.back(), "interstitial dismissed");
}

// End to end through the ads manager: the house video's countdown grants the reward on the
// stand-in's network thread; the game's callbacks run on the main thread, once each.
class RewardedEndToEnd : public MediationStandInTest {
 protected:
  // The tokens and both network queues are in place before the manager is built, so it finds its
  // networks and unit ids from the start.
  RewardedEndToEnd() {
    UseTokens();
    SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Interstitial, AdNetwork::Mopub);
    SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Rewarded, AdNetwork::Mopub);
    // Runs on the network thread and notes which thread that is. Tests call WaitForNetworkThread
    // before reading the value, so the write is finished by then.
    mediation().AddRewardedOutcomeListener(
        {[this](const std::string&) { rewardThread = std::this_thread::get_id(); }, {}});
    manager = std::make_unique<Kestrova::AdsManager>();
  }
  // Counts 30 frames to the second. Adding 0.5 rounds to the nearest frame where a plain cast
  // could lose one: 4.9 s is 147 frames and 0.1 s is 3. The world steps first, so the manager's
  // update sees what that frame brought.
  void Frames(double seconds) {
    int frames = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < frames; ++i) {
      t.Step();
      manager->OnUpdate();
    }
  }
  void ShowVideo() {
    // Enough for the 0.2 s initialisation and the 1 s load, with some frames to spare.
    Frames(1.5);
    ASSERT_TRUE(manager->IsRewardedVideoLoaded());
    manager->ShowRewarded(
        [this] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          calls.push_back("reward");
        },
        [this] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          calls.push_back("close");
        });
    ASSERT_NE(mediation().Showing(), nullptr);
  }
  // The order matters: the frame takes in the press, the wait lets the network thread finish its
  // part, and the last frames give the main thread time to run the close callback.
  void CloseVideo() {
    CloseButton()->Press();
    t.Step();
    mediation().WaitForNetworkThread();
    Frames(0.1);
  }
  std::unique_ptr<Kestrova::AdsManager> manager;
  // Taken while the fixture is built, which happens on the thread that runs the test.
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id rewardThread;
  std::vector<std::string> calls;
};

TEST_F(RewardedEndToEnd, RewardArrivesFromTheNetworkThreadAndRunsOnTheMainThread) {
  int facadeRewards = 0;
  // Counts the host's own reward event beside the callback given to ShowRewarded; each must come
  // once.
  Kestrova::AdsHost::Local().OnRewardReceived.Add([&] { ++facadeRewards; });
  ShowVideo();
  // The countdown lasts 5 s: at 4.9 s nothing is earned, at 5.1 s the reward is.
  Frames(4.9);
  EXPECT_FALSE(mediation().Showing()->RewardEarned());
  Frames(0.2);
  mediation().WaitForNetworkThread();
  EXPECT_EQ(rewardThread, mediation().NetworkThreadId());
  EXPECT_NE(rewardThread, mainThread);
  // The network thread may hand over the reward before or after the last of those frames, so both
  // states are right here. The frames that follow settle it.
  EXPECT_TRUE(calls.empty() || calls == std::vector<std::string>{"reward"});
  Frames(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"reward"}));
  EXPECT_EQ(facadeRewards, 1);

  CloseVideo();
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
  // Two more seconds would bring out a reward or close that is delivered twice.
  Frames(2);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(facadeRewards, 1);
  EXPECT_TRUE(log.Contains("MopubNetwork rewarded ads begin to load..."));  // the next video is on its way
}

TEST_F(RewardedEndToEnd, ClosedEarlyGivesNoReward) {
  ShowVideo();
  Frames(3);
  HouseAdView* view = mediation().Showing();
  for (auto* bar : view->gameObject().GetComponentsInChildren<Engine::UI::Image>(true))
    if (bar->gameObject().GetName() == Kestrova::HouseAds::ProgressBar) {
      // 3 of 5 s give a fill of 0.6. The tolerance of 0.02 is 0.1 s, or three frames.
      EXPECT_NEAR(bar->fillAmount, 0.6f, 0.02f);
    }
  for (auto* text : view->gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
    if (text->gameObject().GetName() == Kestrova::HouseAds::CountdownText) {
      // The same moment seen in the text: 5 s less 3 s leaves 2.
      EXPECT_EQ(text->text, "Reward in 2");
    }
  CloseVideo();
  // Carries the clock past the 5 s mark, so a countdown that went on after the close would show up
  // as a reward.
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(manager->IsRewardedVideoShowing());
}

}  // namespace
