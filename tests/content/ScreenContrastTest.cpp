// Every screen the player meets, read as drawn: each text against what is behind it and each
// button's shape against its surroundings, in a short language and in a long one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/extras/SettingsOpener.h"
#include "game/extras/SettingsPopup.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/WinPopup.h"
#include "game/localisation/Localizator.h"
#include "game/popups/PopupSystem.h"
#include "game/sdk/native/NativeContract.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenContrast.h"

namespace {

using Kestrova::Language;
using Kestrova::Localizator;
using PopupSystemAsset::Core::Scripts::PopupSystem;

// One row of the screen table. The name becomes part of a gtest name, so it must be unique and
// hold only letters, digits and underscores. The level index counts from zero: 39 is level 40.
struct ScreenCase {
  const char* name;
  int levelIndex;
  std::function<void(Testing::TestWorld&)> open;  // brings the screen up over the game
};

// Puts a dialog up straight from its template, without the popup system, so there is no active
// popup to wait for and a fixed three frames are given instead.
void OpenTemplate(Testing::TestWorld& t, const char* name) {
  Engine::Instantiate(t.world().Assets().Load<Engine::Template>(name));
  t.Step(3);
}

// Waits in two stages: up to 60 steps for the popup to become the active one, then up to 200 for
// it to accept the back key. Measuring after the first stage alone could catch it while it is
// still opening.
template <class Popup>
void WaitFor(Testing::TestWorld& t) {
  t.StepUntil([] { return PopupSystem::Instance()->GetActivePopup<Popup>() != nullptr; }, 60);
  auto* popup = PopupSystem::Instance()->GetActivePopup<Popup>();
  ASSERT_NE(popup, nullptr);
  t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 200);
}

// Ten rows, each run in both languages, give twenty tests. Most rows use index 2, the third level,
// which has no hint of its own to mix with the screen laid over it.
const ScreenCase kScreens[] = {
    {"HudAndHintOnLevel1", 0, [](Testing::TestWorld&) {}},
    {"HudOnLevel40", 39, [](Testing::TestWorld&) {}},
    {"Settings", 2,
     [](Testing::TestWorld& t) {
       t.world().FindObjectOfType<MainScripts::SettingsOpener>()->Open();
       WaitFor<MainScripts::SettingsPopup>(t);
     }},
    {"LanguageList", 2,
     [](Testing::TestWorld& t) {
       t.world().FindObjectOfType<MainScripts::SettingsOpener>()->Open();
       WaitFor<MainScripts::SettingsPopup>(t);
       // The list belongs to the settings popup, so that popup has to be active before it can be
       // fetched here.
       PopupSystem::Instance()->GetActivePopup<MainScripts::SettingsPopup>()->OpenLanguageList();
       t.Step(2);
     }},
    {"Win", 2,
     [](Testing::TestWorld& t) {
       PopupSystem::Instance()->OpenPopup<WinPopup>();
       WaitFor<WinPopup>(t);
     }},
    {"ErrorScreen", 2,
     [](Testing::TestWorld& t) {
       auto* game = t.world().FindObjectOfType<GameLogic::GameController>();
       // Translated when the case runs, after the test has forced its language, so the message is
       // measured in that language.
       game->errorText.Get()->text = Localizator::Translate("error_levels");
       game->errorScreen.Get()->SetActive(true);
       t.Step();
     }},
    {"Consent", 2,
     [](Testing::TestWorld& t) { OpenTemplate(t, Kestrova::NativeContract::DesktopContent::ConsentDialogTemplate); }},
    {"PublisherInterstitial", 2,
     [](Testing::TestWorld& t) { OpenTemplate(t, Kestrova::NativeContract::DesktopContent::InterstitialTemplate); }},
    {"HouseInterstitial", 2, [](Testing::TestWorld& t) { OpenTemplate(t, Kestrova::HouseAds::InterstitialTemplate); }},
    {"HouseRewarded", 2, [](Testing::TestWorld& t) { OpenTemplate(t, Kestrova::HouseAds::RewardedTemplate); }},
};

class ScreenContrastTest : public ::testing::TestWithParam<std::tuple<ScreenCase, Language>> {
 protected:
  // Clears the static language override, so that the next case or suite does not inherit it.
  ~ScreenContrastTest() override { Localizator::ForceLanguageForRun(std::nullopt); }
  std::unique_ptr<Testing::GameFixture> fixture;
};

TEST_P(ScreenContrastTest, EveryTextAndButtonStandsOutFromWhatIsBehindIt) {
  const auto& [screen, language] = GetParam();
  fixture = std::make_unique<Testing::GameFixture>("", screen.levelIndex);
  // The language is forced before the scene starts, so the game's own texts are built in it as
  // well as those of the screen opened later.
  Localizator::ForceLanguageForRun(language);
  fixture->StartGameScene();
  fixture->test().Step(40);  // the level has framed itself and the hint is up
  screen.open(fixture->test());
  std::vector<Testing::ContrastFinding> findings = Testing::MeasureScreen(fixture->test().world());
  // Without this check a screen that failed to appear could pass, since no findings also means no
  // failures.
  EXPECT_GE(findings.size(), 2u) << "the screen shows its texts";
  // The failures are gathered into one string, so a single run reports every text and button that
  // falls short on the screen.
  std::string failures = Testing::Failures(findings);
  EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenContrastTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Language::English, Language::Russian)),
                         [](const auto& info) {
                           // Builds names such as Settings_English. Any language other than
                           // English gets the Russian suffix, so a third one needs its own branch
                           // here, or two cases would share a name, which gtest rejects.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Language::English ? "_English" : "_Russian");
                         });

}  // namespace
