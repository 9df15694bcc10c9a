#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/native/NativeBridge.h"
#include "engine/ui/UI.h"
#include "game/foundation/settings/Settings.h"
#include "game/sdk/diagnostics/RootChecker.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/referrer/ReferrerReceiver.h"
#include "platform/native/NativeStandIns.h"
#include "platform/native/PublisherSdkStandIn.h"
#include "tests/support/TestWorld.h"

namespace {

namespace Sdk = Kestrova::NativeContract::Sdk;
using Engine::NativeBridge;
using Kestrova::ReferrerReceiver::ReferrerReceiver;
using Platform::Native::PublisherSdkStandIn;

// Takes the stand-in's replies, as the SDK object would.
class SdkReplyProbe : public Engine::Component, public Engine::MessageReceiver {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> buttons;

 protected:
  void OnCreate() override {
    // Two separate lists, so a test sees which of the two handlers a reply was sent to.
    RegisterMessage(Sdk::MessageHandler, [this](const std::string& m) { messages.push_back(m); });
    RegisterMessage(Sdk::ButtonReceiver, [this](const std::string& m) { buttons.push_back(m); });
  }
};

class NativeStandInsTest : public ::testing::Test {
 protected:
  // Installs no SDK content, so there is no interstitial template unless a test adds it. One test
  // below relies on that.
  NativeStandInsTest() {
    Engine::Application::SetDataPath(data.path().string());
    Platform::InstallNativeStandIns(t.world());
  }
  PublisherSdkStandIn& StandIn() { return t.world().Service<PublisherSdkStandIn>(); }
  // Passes on whether the SDK started, which is false for an empty token.
  bool Init(const std::string& token = "desktop-token") {
    return NativeBridge::CallStaticBool(Sdk::Class, Sdk::Init,
                                        {Kestrova::NativeContract::CurrentActivity, token, false, true});
  }
  // Made on demand and not in the constructor. The name has to match the receiver given in the
  // calls below.
  SdkReplyProbe* MakeSdkObject() { return Engine::GameObject::Create("KestrovaPlugin")->AddComponent<SdkReplyProbe>(); }

  Testing::TempDir data;
  Engine::LogCapture log;
  Testing::TestWorld t;
};

TEST_F(NativeStandInsTest, InstallReferrerComesFromTheSetting) {
  // A new receiver is made for each question, so each answer reflects the setting as it is at that
  // moment.
  EXPECT_EQ(ReferrerReceiver().GetTypeReferrer(), "organic");
  EXPECT_EQ(ReferrerReceiver().GetFullReferrerString(), Platform::OrganicReferrer);
  Utilities::Settings::SetOverride(Platform::InstallReferrerSetting, "utm_medium=cpc&utm_campaign=spring");
  // The expected word begins with U+0441, a Cyrillic letter that looks like a Latin "c". Typing
  // the word by hand with a Latin letter would make this comparison fail.
  EXPECT_EQ(ReferrerReceiver().GetTypeReferrer(), "\u0441ampaign");
  Utilities::Settings::SetOverride(Platform::InstallReferrerSetting, "EMPTY_REFERRER");
  // A referrer that is neither the organic one nor a campaign falls into the remaining type.
  EXPECT_EQ(ReferrerReceiver().GetTypeReferrer(), "other");
}

TEST_F(NativeStandInsTest, RootCheckTellsWhetherTheProcessRunsAsRoot) {
  // Compared with the effective user id instead of a fixed value, so the test holds in a container
  // run as root as well as for a normal user.
  EXPECT_EQ(Kestrova::RootChecker::IsRootedDevice(), geteuid() == 0);
}

TEST_F(NativeStandInsTest, BeforeInitEveryCallDoesNothing) {
  // The probe exists here so that empty lists mean nothing was sent, not that a reply was lost for
  // want of a receiver.
  auto* probe = MakeSdkObject();
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  EXPECT_FALSE(NativeBridge::CallStaticBool(Sdk::Class, Sdk::IsInterstitialLoaded));
  NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadSeeAlso, {"KestrovaPlugin", Sdk::ButtonReceiver});
  NativeBridge::CallStatic(Sdk::Class, Sdk::LogEvent, {"level_pass"});
  EXPECT_EQ(NativeBridge::CallStaticString(Sdk::Class, Sdk::GetUser), "");
  // Replies come in later frames, so the lists say nothing until the world has stepped.
  t.Step(2);
  EXPECT_TRUE(probe->messages.empty());
  EXPECT_TRUE(probe->buttons.empty());
  EXPECT_FALSE(log.Contains("Kestrova event"));
  EXPECT_FALSE(Init(""));  // an empty token starts nothing
  EXPECT_FALSE(StandIn().IsStarted());
}

TEST_F(NativeStandInsTest, InitStartsWithoutLoggingTheToken) {
  EXPECT_TRUE(Init("very-secret-token"));
  EXPECT_TRUE(StandIn().IsStarted());
  EXPECT_TRUE(StandIn().IsPersonalized());
  // Goes through the captured lines at all levels, as the token must not appear in any of them.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("very-secret-token"), std::string::npos);
}

TEST_F(NativeStandInsTest, UserIdsAreStableAndDerivedFromTheDeviceId) {
  Init();
  auto ids = nlohmann::json::parse(NativeBridge::CallStaticString(Sdk::Class, Sdk::GetUser));
  std::string device = Engine::SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(ids.at("deviceId"), device);
  std::string user = ids.at("userId");
  // The user id is 32 characters long and differs from the device id, so the two cannot be
  // mistaken for each other.
  EXPECT_EQ(user.size(), 32u);
  EXPECT_NE(user, device);
  EXPECT_EQ(NativeBridge::CallStaticString(Sdk::Class, Sdk::GetUser), ids.dump());
}

TEST_F(NativeStandInsTest, EventsGoToTheSinkElseToTheLogOnOneLine) {
  Init();
  NativeBridge::CallStatic(Sdk::Class, Sdk::LogEvent, {"level_pass", "7\nforged line"});
  // The line break is taken out, so "7\nforged line" becomes "7forged line" and an event cannot
  // fake a log line of its own. Parameters are joined with " | ".
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Kestrova event: level_pass | 7forged line"));
  std::vector<std::vector<std::string>> sunk;
  StandIn().SetEventSink([&](const std::vector<std::string>& p) { sunk.push_back(p); });
  NativeBridge::CallStatic(Sdk::Class, Sdk::LogEvent, {"a", "b", "c", "d", "e"});
  // The sink gets the parameters as a list, unjoined and in order, whatever their number.
  EXPECT_EQ(sunk, (std::vector<std::vector<std::string>>{{"a", "b", "c", "d", "e"}}));
}

TEST_F(NativeStandInsTest, InterstitialOverlayClosesWithItsButtonAndRepliesNextFrame) {
  // Adds the template that the overlay is made from; without it the ad would close at once and
  // there would be no button to press.
  Content::Sdk::InstallSdkContent(t.world().Assets());
  auto* probe = MakeSdkObject();
  Init();
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  EXPECT_TRUE(NativeBridge::CallStaticBool(Sdk::Class, Sdk::IsInterstitialLoaded));
  NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  EXPECT_FALSE(NativeBridge::CallStaticBool(Sdk::Class, Sdk::IsInterstitialLoaded));  // used up
  EXPECT_TRUE(StandIn().IsShowing());
  t.Step();
  Engine::GameObject* overlay = t.world().Find("Interstitial(Clone)");
  ASSERT_NE(overlay, nullptr);
  auto* canvas = overlay->GetComponent<Engine::UI::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->sortingOrder, 100);  // over the popups
  Engine::UI::Button* close = nullptr;
  // Found by name, since the overlay may hold other buttons as well.
  for (auto* button : overlay->GetComponentsInChildren<Engine::UI::Button>())
    if (button->gameObject().GetName() == "Close") close = button;
  ASSERT_NE(close, nullptr);
  t.Step(3);
  EXPECT_TRUE(probe->messages.empty());  // nothing until it is closed
  close->Press();
  EXPECT_TRUE(probe->messages.empty());  // a later frame
  t.Step();
  EXPECT_EQ(probe->messages, std::vector<std::string>{"ad_closed"});
  // The overlay is gone by the step that delivers the message, so a game that reacts to it does
  // not find the old ad in its way.
  EXPECT_EQ(t.world().Find("Interstitial(Clone)"), nullptr);
  EXPECT_FALSE(StandIn().IsShowing());
}

TEST_F(NativeStandInsTest, WithoutTheTemplateTheAdClosesAtOnce) {
  auto* probe = MakeSdkObject();
  Init();
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  t.Step();
  // The game still hears that the ad closed, so code that waits for the message before going on is
  // not stuck.
  EXPECT_EQ(probe->messages, std::vector<std::string>{"ad_closed"});
}

TEST_F(NativeStandInsTest, ShowWithoutALoadedInterstitialShowsNothing) {
  auto* probe = MakeSdkObject();
  Init();
  // Init has run but nothing was loaded, so there is no ad to close and no "ad_closed" either.
  NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"KestrovaPlugin", Sdk::MessageHandler});
  t.Step(2);
  EXPECT_TRUE(probe->messages.empty());
  EXPECT_FALSE(StandIn().IsShowing());
}

TEST_F(NativeStandInsTest, AReplyToAMissingObjectIsDroppedWithAWarning) {
  Init();
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadInterstitial);
  // No object has this name when the reply is delivered. The warning names both the message and
  // the object, which makes a misspelt receiver easy to find.
  NativeBridge::CallStatic(Sdk::Class, Sdk::ShowInterstitial, {"NoSuchObject", Sdk::MessageHandler});
  t.Step();
  EXPECT_TRUE(
      log.Contains(Engine::LogLevel::Warning, "Native message MessageHandler to NoSuchObject dropped: no such object"));
}

TEST_F(NativeStandInsTest, SeeAlsoSendsAButtonAndItsClickOpensTheConfiguredLink) {
  auto* probe = MakeSdkObject();
  Init();
  std::vector<std::string> opened;
  t.world().Service<Engine::UrlOpener>().SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  NativeBridge::CallStatic(Sdk::Class, Sdk::LoadSeeAlso, {"KestrovaPlugin", Sdk::ButtonReceiver});
  t.Step();
  // Exactly one button per request, and it must be there before the first entry is read.
  ASSERT_EQ(probe->buttons.size(), 1u);
  auto button = nlohmann::json::parse(probe->buttons[0]);
  EXPECT_TRUE(button.at("text").is_string());
  EXPECT_TRUE(button.at("image").is_string());
  NativeBridge::CallStatic(Sdk::Class, Sdk::ClickSeeAlso);
  EXPECT_EQ(opened, std::vector<std::string>{PublisherSdkStandIn::DefaultSeeAlsoUrl});
  // Changed after the button was sent, yet it takes effect: the setting is read at the click. An
  // address that is not http or https is refused with a warning.
  Utilities::Settings::SetOverride(PublisherSdkStandIn::SeeAlsoUrlSetting, "file:///etc/passwd");
  NativeBridge::CallStatic(Sdk::Class, Sdk::ClickSeeAlso);
  // Still the one address from the first click.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not an http(s) address"));
}

}  // namespace
