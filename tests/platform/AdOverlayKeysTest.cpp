// Keys under an advertisement: over the open win popup, no key, swipe or back press reaches the
// game while a house ad or the publisher's interstitial covers it; the back key closes an
// interstitial once its close button works; the close button takes the keyboard focus and
// Return or Space press it; the win popup is still open when the ad has gone.
#include <gtest/gtest.h>

#include "content/ads/AdsContent.h"
#include "content/popups/PopupContent.h"
#include "content/sdk/SdkContent.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticSwipe.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/UI.h"
#include "game/ads/mediation/HouseAdsContract.h"
#include "game/ads/prices/MopubReceiver.h"
#include "game/foundation/settings/Settings.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/WinPopup.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/PopupSystem.h"
#include "game/sdk/native/NativeContract.h"
#include "platform/mediation/HouseAdView.h"
#include "platform/mediation/MediationSettings.h"
#include "platform/mediation/MediationStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace PopupSystemAsset::Core::Scripts;
using ::Helpers::Detectors::SwipeDetector;
using Kestrova::AdPlacement;
using Platform::Mediation::MediationStandIn;
using Utilities::Settings;
namespace Sdk = Kestrova::NativeContract::Sdk;

// One id runs through InitializeSdk, LoadAdUnits, the request and the show call, so they all mean
// the same ad unit.
constexpr const char* kUnit = "unit";

// Builds a small game with a swipe surface, popups and both kinds of ad, and counts what reaches
// the game: back presses, swipes and closings of the win popup. The tests read these counters, so
// a key that slips past an ad is seen as a count above zero.
class AdOverlayKeysTest : public ::testing::Test {
 protected:
  AdOverlayKeysTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    // Start and load are cut to 100 ms each, which is why the 0.2 s steps in ShowHouseAd are long
    // enough.
    Settings::SetOverride(Platform::Mediation::InitMsSetting, 100);
    Settings::SetOverride(Platform::Mediation::LoadMsSetting, 100);
    // Price requests go to a local port where nothing listens, so these tests get no prices and
    // need no server.
    Settings::SetOverride(Kestrova::MopubReceiver::PricesUrlSetting,
                          "http://127.0.0.1:" + std::to_string(Testing::UnusedPort()));
    Platform::InstallNativeStandIns(t.world());
    Content::Ads::InstallAdsContent(t.world().Assets());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    Content::Popups::InstallPopupContent(t.world().Assets());
    BackPressHandler::Init();
    PopupSystem::Init();
    BackPressHandler::BackPressEvent().Add([this] { ++backPresses; });
    // The game's swipe surface under everything.
    GameObject* field = &Content::Ui::MakeCanvas("Field", 0)->gameObject();
    Content::Ui::MakeImage(field, "Surface", Content::Ui::Fill(0), Engine::Color::White())
        ->gameObject()
        .AddComponent<SwipeDetector>();
    // The event is static and outlives the fixture, while the handler captures this; the scoped
    // subscription takes the handler off again when the fixture goes.
    swipes = Engine::ScopedSubscription<Direction>(SwipeDetector::SwipingEvent(), [this](Direction) { ++swiped; });
  }
  using GameObject = Engine::GameObject;
  using Direction = GameLogic::LevelLogic::Enums::Direction;

  MediationStandIn& Mediation() { return t.world().Service<MediationStandIn>(); }
  Engine::UI::FocusNavigator& Focus() { return Engine::UI::FocusNavigator::Current(); }
  // Steps until the popup accepts back presses, for at most 100 frames, so that a key sent
  // afterwards could really close it. The close counter is attached to this one popup.
  WinPopup* OpenWinPopup() {
    auto* popup = PopupSystem::Instance()->OpenPopup<WinPopup>();
    t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
    popup->ClosedEvent.Add([this](BasePopup*) { ++popupClosed; });
    return popup;
  }
  // Takes an ad through the mediation in the order it needs: start, load the unit, request, show,
  // with a wait after the start and after the request for the two 100 ms delays. It checks nothing
  // itself, so callers assert Showing() before they press keys.
  void ShowHouseAd(AdPlacement format) {
    Mediation().InitializeSdk({kUnit, {}, false});
    t.StepSeconds(0.2);
    Mediation().LoadAdUnits(format, {kUnit});
    if (format == AdPlacement::Rewarded)
      Mediation().RequestRewardedVideo({kUnit});
    else
      Mediation().RequestInterstitialAd(kUnit, "");
    t.StepSeconds(0.2);
    if (format == AdPlacement::Rewarded)
      Mediation().ShowRewardedVideo(kUnit);
    else
      Mediation().ShowInterstitialAd(kUnit);
    t.Step();
  }
  // Null when no house ad is up, so the focus comparison means something only while one is
  // showing.
  Engine::UI::Button* HouseClose() { return Mediation().Showing() ? Mediation().Showing()->CloseButton() : nullptr; }
  void PressKey(Engine::Key key) { t.PressKey(key); }
  // Everything a player might try under an ad; none of it may reach the game.
  void TryEveryKey() {
    for (Engine::Key key : {Engine::kBackKey, Engine::Key::Return, Engine::Key::Space, Engine::Key::Tab,
                            Engine::Key::LeftArrow, Engine::Key::M})
      PressKey(key);
    // Six frames are also what the swipe without an ad gets at the start of the interstitial test,
    // so a count of zero here means that the ad held the swipe back and not that it was cut short.
    t.world().Service<Engine::SyntheticSwipe>().Queue({1, 0}, {270, 480});
    t.Step(6);
  }

  // Members are destroyed in reverse order: the subscription first, while the counters still
  // exist, then the world, and the folder that the world uses as its data path last.
  Testing::TempDir dir;
  Testing::TestWorld t;
  int backPresses = 0;
  int popupClosed = 0;
  int swiped = 0;
  Engine::ScopedSubscription<Direction> swipes;
};

TEST_F(AdOverlayKeysTest, AnInterstitialTakesEveryKeyAndTheBackKeyClosesItOnceItsButtonWorks) {
  // A control run before the popup and the ad: without it, a swipe that never worked would also
  // leave the counter at zero later on. The count is then cleared so that only swipes under the ad
  // are measured.
  t.world().Service<Engine::SyntheticSwipe>().Queue({1, 0}, {270, 480});
  t.Step(6);
  ASSERT_GT(swiped, 0) << "without an ad a swipe reaches the game";
  swiped = 0;
  WinPopup* popup = OpenWinPopup();
  ShowHouseAd(AdPlacement::Interstitial);
  ASSERT_NE(Mediation().Showing(), nullptr);

  TryEveryKey();  // within the two seconds before the close button works
  ASSERT_NE(Mediation().Showing(), nullptr) << "the back key waits for the close button";
  EXPECT_EQ(backPresses, 0);
  EXPECT_EQ(swiped, 0);
  EXPECT_EQ(popupClosed, 0) << "Return or Space must not press the win popup's button under the ad";

  // Together with the frames already spent on the keys, this goes past the two seconds for which
  // the close button is held back.
  t.StepSeconds(2);
  EXPECT_EQ(Focus().Focused(), HouseClose()) << "the close button takes the focus once it works";
  PressKey(Engine::kBackKey);
  EXPECT_EQ(Mediation().Showing(), nullptr) << "the back key closes it, as a phone's back button does";
  EXPECT_EQ(backPresses, 0) << "the press that closed the ad is not the game's";
  // A popup closing because of a leaked key may need some frames to raise ClosedEvent, so the
  // counter is read only after a second.
  t.StepSeconds(1);
  EXPECT_EQ(popupClosed, 0) << "the win popup is seen after the ad";
  EXPECT_TRUE(popup->IsAvailableForBackPressing());

  PressKey(Engine::kBackKey);  // now the game's again
  EXPECT_EQ(backPresses, 1);
}

TEST_F(AdOverlayKeysTest, AVideosBackPressIsSwallowedAndItsFocusedCloseButtonTakesSpace) {
  OpenWinPopup();
  ShowHouseAd(AdPlacement::Rewarded);
  ASSERT_NE(Mediation().Showing(), nullptr);
  // No wait comes before this press or before Space below: unlike the interstitial's, this ad's
  // close button has the focus and works within its first frames.
  PressKey(Engine::kBackKey);
  EXPECT_NE(Mediation().Showing(), nullptr) << "a video is closed with its button only";
  EXPECT_EQ(backPresses, 0);
  EXPECT_EQ(Focus().Focused(), HouseClose());
  PressKey(Engine::Key::Space);
  EXPECT_EQ(Mediation().Showing(), nullptr);
  t.StepSeconds(1);
  EXPECT_EQ(popupClosed, 0);
}

TEST_F(AdOverlayKeysTest, ThePublishersInterstitialClosesWithTheBackKeyOrReturnAndKeepsTheGameOutOfIt) {
  OpenWinPopup();
  auto& publisher = t.world().Service<Platform::Native::PublisherSdkStandIn>();
  Engine::NativeBridge::CallStaticBool(Sdk::Class, Sdk::Init, {"activity", "token", false, false});
  Engine::NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  Engine::NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  t.Step(2);
  ASSERT_TRUE(publisher.IsShowing());
  PressKey(Engine::Key::M);
  PressKey(Engine::Key::Return);  // the focused close button
  EXPECT_FALSE(publisher.IsShowing());

  // A second ad is loaded and shown so that the back key, like Return above, is tried on an open
  // one.
  Engine::NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  Engine::NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  t.Step(2);
  ASSERT_TRUE(publisher.IsShowing());
  PressKey(Engine::kBackKey);
  EXPECT_FALSE(publisher.IsShowing());
  // The counters are not reset between the two ads, so these zeros cover both ways of closing.
  EXPECT_EQ(backPresses, 0);
  t.StepSeconds(1);
  EXPECT_EQ(popupClosed, 0);
}

}  // namespace
