// The SDK test screens: every button reaches the facade through the controller.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/publisher/Example/KestrovaAdsController.h"
#include "game/publisher/KestrovaPlugin.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/GameFixture.h"

namespace {

using Kestrova::Example::KestrovaAdsController;

class SdkTestScenesTest : public ::testing::Test {
 protected:
  // The fake takes the place of the ads manager before any button is clicked, so requests are
  // counted and not sent. The plugin is fetched through the locator first, because the next steps
  // use its instance.
  SdkTestScenesTest() {
    Engine::Log::SetConsoleEnabled(false);
    Load(KestrovaAdsController::FirstScene);
    Kestrova::KestrovaLocator::getPlugin();
    auto owned = std::make_unique<Testing::FakeAdsManager>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. From then on
    // the plugin owns the fake and the tests only look at its counters.
    ads = owned.get();
    Kestrova::KestrovaPlugin::Instance()->UseAdsManager(std::move(owned));
  }
  // Scenes are loaded by build index, looked up from the name, and the step lets the load take
  // effect.
  void Load(const char* scene) {
    t.world().Scenes().Load(t.world().Scenes().BuildIndexOf(scene));
    t.Step();
  }
  // Raises the button's event directly, so neither its place on the screen nor what covers it
  // matters.
  void Click(const char* name) {
    Engine::GameObject* object = t.world().Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Engine::UI::Button>()->onClick.Raise();
  }
  std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name; }

  Engine::LogCapture log;
  Testing::GameFixture game;
  // Refers to the world inside the game fixture, so it has to be declared after it.
  Testing::TestWorld& t = game.test();
  Testing::FakeAdsManager* ads = nullptr;
};

// The order matters at the end: LoadScene comes last because it leaves the scene that holds the
// other buttons. Clicks with no expectation after them only have to find their button and run.
TEST_F(SdkTestScenesTest, EachButtonReachesItsOperation) {
  Click("ShowAd");
  EXPECT_EQ(ads->interstitialRequests, 1);
  Click("CheckInterstitialReady");
  EXPECT_TRUE(log.Contains("CheckInterstitialReady: True"));
  Click("ShowRewardedDemo");
  EXPECT_EQ(ads->rewardedShows, 1);
  Click("LoadButton");
  EXPECT_TRUE(log.Contains("No native :("));
  Click("RunButtonAction");
  Click("ShowUnits");
  Click("SendEventNewUser");
  for (const char* analytics : {"SendEvent", "SendEventLevel", "SendEventRewardReceived", "SendEventCreatureOpened"})
    Click(analytics);
  // Read straight after the four analytics clicks, before another button can write to the same
  // output text.
  EXPECT_EQ(t.world().Find("Output")->GetComponent<Engine::UI::Text>()->text, "Events sent");
  Click("ShowUserIds");
  Click("LoadScene");
  t.Step(3);
  EXPECT_EQ(ActiveScene(), KestrovaAdsController::SecondScene);
}

TEST_F(SdkTestScenesTest, TheBackKeyReturnsToTheFirstScreen) {
  Load(KestrovaAdsController::SecondScene);
  ASSERT_EQ(ActiveScene(), KestrovaAdsController::SecondScene);
  // Only the press is sent, never the release: going back happens on key down.
  t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, true);
  t.Step(3);
  EXPECT_EQ(ActiveScene(), KestrovaAdsController::FirstScene);
}

}  // namespace
