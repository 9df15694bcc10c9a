// The game's bridge component against the desktop stand-in of the publisher's SDK.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/support/TestWorld.h"

using Kestrova::KestrovaAds;
using Kestrova::KestrovaButton;
using Platform::Native::PublisherSdkStandIn;

namespace {

class KestrovaAdsOnStandInTest : public ::testing::Test {
 protected:
  KestrovaAdsOnStandInTest() {
    Engine::Application::SetDataPath(data.path().string());
    Platform::InstallNativeStandIns(t.world());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    // The component sits on an object with the name it declares for itself, because replies are
    // addressed by that name.
    ads = Engine::GameObject::Create(KestrovaAds::GAME_OBJECT_NAME)->AddComponent<KestrovaAds>();
  }
  PublisherSdkStandIn& StandIn() { return t.world().Service<PublisherSdkStandIn>(); }
  // Gives null both when no overlay is up and when the overlay has no button named "Close".
  Engine::UI::Button* CloseButton() {
    Engine::GameObject* overlay = t.world().Find("Interstitial(Clone)");
    if (!overlay) return nullptr;
    for (auto* button : overlay->GetComponentsInChildren<Engine::UI::Button>())
      if (button->gameObject().GetName() == "Close") return button;
    return nullptr;
  }

  Testing::TempDir data;
  Engine::LogCapture log;
  Testing::TestWorld t;
  KestrovaAds* ads = nullptr;
};

TEST_F(KestrovaAdsOnStandInTest, TheHouseInterstitialShowsAndReportsItsClose) {
  int closed = 0;
  ads->OnAdClosed.Add([&] { ++closed; });
  ASSERT_TRUE(ads->Init("desktop-token", true));
  EXPECT_FALSE(ads->isAdReady());
  ads->LoadInterstitial();
  // Ready straight after loading, with no step in between.
  EXPECT_TRUE(ads->isAdReady());
  ads->ShowAd();
  t.Step();
  Engine::UI::Button* close = CloseButton();
  ASSERT_NE(close, nullptr);
  close->Press();
  // The press does not raise the event itself; the reply is delivered in the following step, so
  // game code is not run from inside the button's handler.
  EXPECT_EQ(closed, 0);
  t.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads->isAdReady());  // load the next one first
}

TEST_F(KestrovaAdsOnStandInTest, ASecondShowWhileOneIsOpenIsIgnored) {
  ads->Init("desktop-token", true);
  ads->LoadInterstitial();
  ads->ShowAd();
  // Loads again so that an ad is at hand. The second show is then refused because one is open, not
  // for want of an ad.
  ads->LoadInterstitial();
  ads->ShowAd();
  t.Step();
  EXPECT_EQ(t.world().FindObjectsOfType<Engine::UI::Canvas>().size(), 1u);
}

TEST_F(KestrovaAdsOnStandInTest, CrossPromotionButtonArrivesWithItsPicture) {
  ads->Init("desktop-token", true);
  std::vector<std::string> opened;
  t.world().Service<Engine::UrlOpener>().SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // An optional tells "no button yet" from a button with empty fields.
  std::optional<KestrovaButton> button;
  ads->LoadButton([&](const KestrovaButton& b) { button = b; });
  // The callback must not run inside LoadButton; it comes with the next step.
  EXPECT_FALSE(button);
  t.Step();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Text, "Mow more lawns");
  ASSERT_NE(button->Texture, nullptr);
  // The width proves that the picture was decoded, not just that some texture object exists.
  EXPECT_EQ(button->Texture->width(), 64);
  // The button's action leads back through the SDK to the UrlOpener, where the handler above
  // records it.
  button->Action();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Button"));
}

TEST_F(KestrovaAdsOnStandInTest, UserIdsAndEventsGoThroughTheSdk) {
  // Before Init the ids are an empty string, which would not parse as JSON, hence the order of
  // these lines.
  EXPECT_EQ(ads->GetUserIds(), "");
  ads->Init("desktop-token", false);
  // The false handed to Init arrives as "not personalized".
  EXPECT_FALSE(StandIn().IsPersonalized());
  auto ids = nlohmann::json::parse(ads->GetUserIds());
  EXPECT_TRUE(ids.contains("userId"));
  std::vector<std::vector<std::string>> events;
  StandIn().SetEventSink([&](const std::vector<std::string>& p) { events.push_back(p); });
  ads->SendEvent("level_pass", "3");
  // The event name and its value travel as one list, with the name first.
  EXPECT_EQ(events, (std::vector<std::vector<std::string>>{{"level_pass", "3"}}));
}

}  // namespace
