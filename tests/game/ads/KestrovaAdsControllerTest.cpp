/*
 * Drives the example ads controller with a fake ads manager installed in the plugin, so no ad
 * network takes part. The tests call the controller as a screen would, then read the outcome from
 * the fake's counters, the controller's text field and the captured log.
 */
#include "game/ads/Example/KestrovaAdsController.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/sdk/Facade/KestrovaPlugin.h"
#include "game/sdk/Privacy/KestrovaLocator.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::Example::KestrovaAdsController;

class KestrovaAdsControllerTest : public ::testing::Test {
 protected:
  // The plugin is fetched through the locator before Instance() is used. The raw pointer is taken
  // before the move, because the plugin owns the fake from then on and the tests still need to
  // reach it.
  KestrovaAdsControllerTest() {
    Kestrova::KestrovaLocator::getPlugin();
    auto owned = std::make_unique<Testing::FakeAdsManager>();
    ads = owned.get();
    Kestrova::KestrovaPlugin::Instance()->UseAdsManager(std::move(owned));
    Engine::GameObject* screen = Engine::GameObject::Create("TestScreen");
    controller = screen->AddComponent<KestrovaAdsController>();
    controller->textField = Engine::Ref<Engine::UI::Text>(screen->AddComponent<Engine::UI::Text>());
  }
  const std::string& Shown() { return controller->textField->text; }

  // Declared before the world, so it is already capturing while the world is built and is
  // destroyed after it.
  Engine::LogCapture log;
  Testing::TestWorld t;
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
  // One finished video must bring both the reward and the close message.
  ads->FinishVideo(true);
  EXPECT_EQ(Shown(), "Rewarded!");
  EXPECT_TRUE(log.Contains("Rewarded!"));
  EXPECT_TRUE(log.Contains("On reward closed"));
}

TEST_F(KestrovaAdsControllerTest, NoCrossPromotionActionComesBack) {
  controller->LoadButton();
  EXPECT_TRUE(log.Contains("No native :("));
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
