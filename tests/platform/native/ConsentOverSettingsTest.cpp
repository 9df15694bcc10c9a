// The consent dialog opened from the settings is modal: the back key is its own and closes it,
// keeping the answer given before, while the settings popup under it stays open.
#include <gtest/gtest.h>

#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "game/extras/SettingsOpener.h"
#include "game/extras/SettingsPopup.h"
#include "game/popups/PopupSystem.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "tests/support/GameFixture.h"

namespace {

namespace Consent = Kestrova::NativeContract::ConsentDialog;
using Privacy = Kestrova::KestrovaLocator::UserPrivacy;
using PopupSystemAsset::Core::Scripts::PopupSystem;

class ConsentOverSettingsTest : public ::testing::Test {
 protected:
  ConsentOverSettingsTest() { Platform::InstallNativeStandIns(t().world()); }
  void StartAndOpenSettings() {
    fixture.StartGameScene();
    // Looked up afresh on each call, because the opener turns up only some steps after the scene
    // starts.
    auto opener = [this] { return t().world().FindObjectOfType<MainScripts::SettingsOpener>(); };
    ASSERT_TRUE(t().StepUntil([&] { return opener() != nullptr; }, 200)) << "the game scene has no settings opener";
    opener()->Open();
    // The result is not checked here, so the test itself must assert that Settings() is not null.
    // Waiting until the popup accepts the back key matters: before that, a key press would prove
    // nothing about who received it.
    t().StepUntil([] { return Settings() && Settings()->IsAvailableForBackPressing(); }, 200);
  }
  Testing::TestWorld& t() { return fixture.test(); }
  // Gives null when no settings popup is active, which the tests use to see that it has closed.
  static MainScripts::SettingsPopup* Settings() {
    return PopupSystem::Instance()->GetActivePopup<MainScripts::SettingsPopup>();
  }
  Platform::Native::ConsentDialogStandIn& Dialog() {
    return t().world().Service<Platform::Native::ConsentDialogStandIn>();
  }
  // As the settings' Privacy button has the SDK do.
  void ShowDialog() {
    // The receiver "Nobody" is an object these tests do not create, so what is checked afterwards
    // does not depend on a reply being handled.
    Engine::NativeBridge::CallStatic(Consent::Class, Consent::ShowDialog,
                                     {Kestrova::NativeContract::CurrentActivity, false, false,
                                      "https://example.org/policy", false, "Nobody", Consent::OnPolicyCheckerClosed});
    t().Step(3);
  }

  Testing::GameFixture fixture;
};

TEST_F(ConsentOverSettingsTest, BackKeyClosesTheDialogOpenedAgainAndLeavesTheSettingsOpen) {
  // A stored answer and age keep the game from asking at the start, so the dialog seen later is
  // the one opened by ShowDialog().
  Engine::PlayerPrefs::SetInt(Privacy::CanShowPersonalizedAdsKey, 1);
  Engine::PlayerPrefs::SetInt(Privacy::UserAgeKey, 30);
  StartAndOpenSettings();
  ASSERT_NE(Settings(), nullptr);
  ASSERT_FALSE(Dialog().IsOpen()) << "answered before: the game does not ask at start";
  ShowDialog();
  ASSERT_TRUE(Dialog().IsOpen());
  t().PressKey(Engine::kBackKey);
  // Twenty steps leave the settings time to close as well, had the key reached them.
  t().Step(20);
  EXPECT_FALSE(Dialog().IsOpen());
  ASSERT_NE(Settings(), nullptr) << "the back key went to the settings under the dialog";
  EXPECT_TRUE(Settings()->IsAvailableForBackPressing());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Privacy::CanShowPersonalizedAdsKey, 0), 1) << "the answer is kept";
  t().PressKey(Engine::kBackKey);
  t().Step(40);
  EXPECT_EQ(Settings(), nullptr) << "with the dialog gone the back key is the settings' again";
}

TEST_F(ConsentOverSettingsTest, NeverAnsweredTheBackKeyLeavesTheFirstDialogUp) {
  fixture.StartGameScene();
  ASSERT_TRUE(t().StepUntil([&] { return Dialog().IsOpen(); }, 300));
  t().PressKey(Engine::kBackKey);
  t().Step(20);
  EXPECT_TRUE(Dialog().IsOpen()) << "the first answer is the player's to give";
  // Asks for the key itself, since a value read with a default could not tell a stored refusal
  // from no answer.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Privacy::CanShowPersonalizedAdsKey));
}

}  // namespace
