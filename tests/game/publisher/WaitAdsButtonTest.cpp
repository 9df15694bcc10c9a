/*
 * Steps game time over WaitAdsButton, which shows a text with one to three cycling dots until a
 * rewarded video is available, then raises its loaded event and hides its object. The fixture
 * begins with no video and an inactive object; StartCheckAds turns it on, and setting
 * rewardedLoaded on the fake ends the wait.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/localisation/Localizator.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/publisher/ads/AdsWrapper.h"
#include "game/publisher/ads/WaitAdsButton.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::WaitAdsButton;

class WaitAdsButtonTest : public ::testing::Test {
 protected:
  WaitAdsButtonTest() {
    Kestrova::KestrovaLocator::getPlugin();
    auto owned = std::make_unique<Testing::FakeAdsManager>();
    ads = owned.get();
    ads->rewardedLoaded = false;
    Kestrova::KestrovaPlugin::Instance()->UseAdsManager(std::move(owned));
    Engine::GameObject* object = Engine::GameObject::Create("Wait");
    // Inactive while it is put together, so the key, the text and the subscriber are in place
    // before StartCheckAds turns the object on.
    object->SetActive(false);
    button = object->AddComponent<WaitAdsButton>();
    button->waitTextKey = "waiting";
    button->waitText = Engine::Ref<Engine::UI::Text>(object->AddComponent<Engine::UI::Text>());
    button->OnAdsLoadedEvent.Add([this] { ++loaded; });
  }
  std::string Shown() { return button->waitText->text; }

  Engine::LogCapture log;
  Testing::TestWorld t;
  Testing::FakeAdsManager* ads = nullptr;
  WaitAdsButton* button = nullptr;
  int loaded = 0;
};

TEST_F(WaitAdsButtonTest, DotsCycleWhileWaitingThenTheEventFiresOnceAndTheButtonHides) {
  button->StartCheckAds();
  ASSERT_TRUE(button->gameObject().activeInHierarchy());
  const std::string base = button->WaitTextString();
  EXPECT_EQ(Shown(), base + ".");
  // The dots change every half second: one at 0.45 s, two at 0.55 s, three at 1.05 s and one again
  // at 1.55 s.
  t.StepSeconds(0.45);
  EXPECT_EQ(Shown(), base + ".");
  t.StepSeconds(0.1);  // a little past each change from here on
  EXPECT_EQ(Shown(), base + "..");
  t.StepSeconds(0.5);
  EXPECT_EQ(Shown(), base + "...");
  t.StepSeconds(0.5);
  EXPECT_EQ(Shown(), base + ".");
  EXPECT_EQ(loaded, 0);
  ads->rewardedLoaded = true;
  t.StepSeconds(0.6);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(button->gameObject().activeInHierarchy());
  button->StartCheckAds();  // the subscriber was dropped with the first notice
  t.Step();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(button->gameObject().activeInHierarchy());
}

TEST_F(WaitAdsButtonTest, AVideoAlreadyAvailableFiresInTheSameFrame) {
  ads->rewardedLoaded = true;
  // No frame is stepped afterwards, so the first check has to happen inside this call.
  button->StartCheckAds();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(button->gameObject().activeInHierarchy());
}

TEST_F(WaitAdsButtonTest, ALanguageChangeRestartsTheDotsFromOne) {
  button->StartCheckAds();
  t.StepSeconds(0.55);
  ASSERT_EQ(Shown(), button->WaitTextString() + "..");
  Kestrova::Localizator::OnLanguageChanged().Raise();
  EXPECT_EQ(Shown(), button->WaitTextString() + ".");
  // The half second starts anew as well. The old period would have ended at 1.0 s, which is 0.55 +
  // 0.45, and would show two dots here.
  t.StepSeconds(0.45);
  EXPECT_EQ(Shown(), button->WaitTextString() + ".");
  t.StepSeconds(0.1);
  EXPECT_EQ(Shown(), button->WaitTextString() + "..");
}

}  // namespace
