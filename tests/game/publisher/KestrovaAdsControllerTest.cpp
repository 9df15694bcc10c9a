/*
 * Calls the operations of the example ads controller one by one and reads the results at the far
 * end: the fake ads manager, the recorded analytics events, the log and the controller's text
 * field. The fixture puts tokens and preferences in place first, then builds the SDK object, and
 * last the screen with the controller. No test steps a frame, so what is checked happens inside
 * the constructor and the calls themselves.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/publisher/Example/KestrovaAdsController.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/IDChecker/KestrovaIDSettings.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/RecordingAmplitude.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::Example::KestrovaAdsController;

class KestrovaAdsControllerTest : public ::testing::Test {
 protected:
  KestrovaAdsControllerTest() {
    // The SDK object of the first scene, for a player who answered the consent step before.
    Kestrova::Analytics::AmplitudeService::Install(t.world(), &analytics);
    t.world().Assets().AddAsset(Kestrova::IDChecker::KestrovaIDSettings::AssetName, [] {
      auto asset = std::make_unique<Kestrova::IDChecker::KestrovaIDSettings>();
      asset->JsonString = R"({"params": {"amplitude": "key"}})";
      return asset;
    });
    // A known age is what lets the facade start without opening the consent dialog.
    Engine::PlayerPrefs::SetInt("userAge", 20);
    Engine::PlayerPrefs::SetInt("CanShowPersonalizedAds", 1);
    Engine::GameObject* sdk = Engine::GameObject::Create("SDK");
    sdk->AddComponent<Kestrova::KestrovaAds>();
    sdk->AddComponent<Kestrova::Analytics::AnalyticsManager>();
    sdk->AddComponent<Kestrova::KestrovaPlugin>();
    auto owned = std::make_unique<Testing::FakeAdsManager>();
    ads = owned.get();
    Kestrova::KestrovaPlugin::Instance()->UseAdsManager(std::move(owned));
    Engine::GameObject* screen = Engine::GameObject::Create("TestScreen");
    controller = screen->AddComponent<KestrovaAdsController>();
    controller->textField = Engine::Ref<Engine::UI::Text>(screen->AddComponent<Engine::UI::Text>());
  }
  // Members are destroyed in reverse order, so analytics goes before t. Withdrawing it here keeps
  // the world from holding the address of a destroyed recorder.
  ~KestrovaAdsControllerTest() override { Kestrova::Analytics::AmplitudeService::Uninstall(t.world(), &analytics); }
  const std::string& Shown() { return controller->textField->text; }

  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::RecordingAmplitude analytics;
  Testing::FakeAdsManager* ads = nullptr;
  KestrovaAdsController* controller = nullptr;
};

TEST_F(KestrovaAdsControllerTest, AdOperationsReachTheFacade) {
  controller->ShowAd();
  EXPECT_EQ(ads->interstitialRequests, 1);
  controller->CheckInterstitialReady();
  EXPECT_TRUE(log.Contains("CheckInterstitialReady: True"));
  controller->ShowRewardedDemo();
  ASSERT_EQ(ads->rewardedShows, 1);
  // One finished video drives both callbacks: the reward sets the text, and the close adds its own
  // log line.
  ads->FinishVideo(true);
  EXPECT_EQ(Shown(), "Rewarded!");
  EXPECT_TRUE(log.Contains("Rewarded!"));
  EXPECT_TRUE(log.Contains("On reward closed"));
}

// The first "test1" goes to the vendor; the second is addressed to the publisher's own analytics.
TEST_F(KestrovaAdsControllerTest, AnalyticsOperationsReachTheFacade) {
  controller->SendEvent();
  EXPECT_EQ(Shown(), "Events sent");
  controller->SendEventLevel();
  controller->SendEventRewardReceived();
  controller->SendEventCreatureOpened();
  // None of the calls takes an argument, so the 0 and the TEST in these names come from the
  // controller.
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"test1", "ReachLevel_0", "ReceiveReward_TEST", "Open creature_TEST"}));
}

TEST_F(KestrovaAdsControllerTest, NoCrossPromotionActionComesBack) {
  controller->LoadButton();
  EXPECT_TRUE(log.Contains("No native :("));
  // The action stays empty after LoadButton, and RunButtonAction has to accept that.
  EXPECT_FALSE(controller->buttonAction);
  controller->RunButtonAction();  // nothing to run
}

TEST_F(KestrovaAdsControllerTest, UserIdsAreShownInDebugBuildsOnly) {
  controller->ShowUserIds();
#ifndef NDEBUG
  EXPECT_EQ(Shown(), Kestrova::KestrovaLocator::getPlugin()->GetUserIds());
#else
  EXPECT_EQ(Shown(), "User ids are shown in debug builds only");
#endif
}

}  // namespace
