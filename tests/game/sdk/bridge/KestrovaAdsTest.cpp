/*
 * Tests the advertising bridge against a fake native SDK that notes each call as one text line and
 * gives fixed answers. Outgoing calls go from KestrovaAds through NativeBridge to that recorder,
 * where names and argument order are compared. Replies come back either through
 * NativeBridge::SendMessage, which delivers in a later frame, or by calling the receiving method
 * directly. Init has to come first, since without it the calls never reach the SDK. The button
 * tests feed JSON with a Base64 picture to ButtonReceiver and check what arrives at the callback
 * and in the log.
 */
#include <gtest/gtest.h>

#include "engine/native/NativeBridge.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/save/storage/StoreCipher.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "tests/support/TestWorld.h"

using Kestrova::KestrovaAds;
using Kestrova::KestrovaButton;
namespace Sdk = Kestrova::NativeContract::Sdk;

namespace {

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  return CoreScripts::Saves::StoreCipher::Base64Encode(std::string(bytes.begin(), bytes.end()));
}

// Encodes a real picture of the given size, so the cases that should load go through the actual
// PNG decoder.
std::string PngBase64(int width, int height) {
  Engine::Texture2D picture(width, height);
  return Base64(picture.EncodeToPNG());
}

// A native SDK that records every call it gets.
class KestrovaAdsTest : public ::testing::Test {
 protected:
  KestrovaAdsTest() {
    auto& sdk = Engine::NativeBridge::RegisterClass(Sdk::Class);
    for (const char* method : {Sdk::Init, Sdk::LoadInterstitial, Sdk::ShowInterstitial, Sdk::IsInterstitialLoaded,
                               Sdk::GetUser, Sdk::LogEvent, Sdk::LoadSeeAlso, Sdk::ClickSeeAlso})
      sdk.AddStatic(method, [this, method](const Engine::NativeArgs& args) {
        // A call becomes its name and arguments joined with bars, such as "logEvent|e1|e2".
        // Missing, extra or swapped arguments therefore show up in a plain string comparison.
        std::string call = method;
        for (const auto& a : args) call += "|" + a;
        calls.push_back(call);
        return std::string(method) == Sdk::GetUser ? std::string("ids") : std::string("true");
      });
    Engine::BuildScope scope;
    // The object must carry this name because the native side addresses its replies by object
    // name.
    ads = Engine::GameObject::Create(KestrovaAds::GAME_OBJECT_NAME)->AddComponent<KestrovaAds>();
    ads->isDebug = true;
  }
  int Errors() const {
    int n = 0;
    // The comparison gives 0 or 1, so the sum is the number of error lines.
    for (const auto& line : log.Lines()) n += line.level == Engine::LogLevel::Error;
    return n;
  }

  Testing::TestWorld t;
  Engine::LogCapture log;
  std::vector<std::string> calls;
  KestrovaAds* ads = nullptr;
};

// The fake would answer "true" and "ids", so the false and the empty string below show that the
// component answers by itself. The two frames at the end give a delayed callback time to show up.
TEST_F(KestrovaAdsTest, BeforeInitEveryCallDoesNothing) {
  ads->LoadInterstitial();
  ads->ShowAd();
  EXPECT_FALSE(ads->isAdReady());
  EXPECT_EQ(ads->GetUserIds(), "");
  ads->SendEvent("a", "b");
  ads->RunButtonAction();
  bool called = false;
  ads->LoadButton([&](const KestrovaButton&) { called = true; });
  t.Step(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(called);
  EXPECT_FALSE(KestrovaAds::IsSdkOpen());
}

TEST_F(KestrovaAdsTest, CallsUseTheContractsNamesAndArgumentOrder) {
  EXPECT_TRUE(ads->Init("token-1", false));
  ads->LoadInterstitial();
  EXPECT_TRUE(ads->isAdReady());
  ads->ShowAd();
  EXPECT_EQ(ads->GetUserIds(), "ids");
  // The number of arguments follows the call: one name gives "logEvent|e1" with no empty fields
  // after it, and five give all five.
  ads->SendEvent("e1");
  ads->SendEvent("e1", "e2", "e3", "e4", "e5");
  ads->LoadButton([](const KestrovaButton&) {});
  ads->RunButtonAction();
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "init|com.kestrova.sdk.MainActivity|token-1|true|false",
                       "loadInterstitial",
                       "isInterstitialLoaded",
                       "showInterstitial|KestrovaPlugin|MessageHandler",
                       "getUser",
                       "logEvent|e1",
                       "logEvent|e1|e2|e3|e4|e5",
                       "loadSeeAlso|KestrovaPlugin|ButtonReceiver",
                       "clickSeeAlso",
                   }));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LoadButton android"));
}

TEST_F(KestrovaAdsTest, AdClosedReplyRaisesOnAdClosedInALaterFrame) {
  int closed = 0;
  ads->OnAdClosed.Add([&] { ++closed; });
  Engine::NativeBridge::SendMessage(KestrovaAds::GAME_OBJECT_NAME, Sdk::MessageHandler, "ad_closed");
  // Still 0, because the message waits for the next frame. A handler therefore doesn't run inside
  // the native call that sent it.
  EXPECT_EQ(closed, 0);
  t.Step();
  EXPECT_EQ(closed, 1);
}

TEST_F(KestrovaAdsTest, OtherMessagesAreLoggedOnOneLineAndIgnored) {
  int closed = 0;
  ads->OnAdClosed.Add([&] { ++closed; });
  ads->MessageHandler("ad_shown\n00:00:00 [error] forged");
  EXPECT_EQ(closed, 0);
  // The line break is taken out, so text from outside can't begin a log line of its own: the two
  // halves end up joined as "ad_shown00:00:00".
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unhandled message : ad_shown00:00:00 [error] forged"));
}

struct ButtonCase {
  const char* name;
  std::string data;
  const char* error;  // the one error line, or "" for none
  // Separate from picture because a picture that fails to load still delivers the button with its
  // text and a null Texture. Bad JSON or a missing text or image member delivers nothing.
  bool delivered;
  bool picture;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonReceiverCases : public KestrovaAdsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonReceiverCases, DeliversOnlyWellFormedButtons) {
  const ButtonCase& c = GetParam();
  std::vector<KestrovaButton> got;
  // The callback is set directly, so ButtonReceiver can be tested without Init or a LoadButton
  // call.
  ads->onButtonLoadedCallback = [&](const KestrovaButton& button) { got.push_back(button); };
  ads->ButtonReceiver(c.data);
  EXPECT_EQ(got.size(), c.delivered ? 1u : 0u);
  // An empty error string starts with its terminating zero, so this is false for cases that expect
  // no error.
  if (*c.error) {
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
  } else {
    EXPECT_EQ(Errors(), 0);
  }
  if (!got.empty()) {
    EXPECT_EQ(got[0].Text, "Mow more");
    EXPECT_EQ(got[0].Texture != nullptr, c.picture);
  }
}

// The values are built when GoogleTest registers the tests, before a fixture exists, so PngBase64
// has to work without a TestWorld. GoogleTest also needs each case name to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonReceiverCases,
    ::testing::Values(
        ButtonCase{"Picture", R"({"text":"Mow more","image":")" + PngBase64(8, 4) + "\"}", "", true, true},
        ButtonCase{"NotJson", "{text: oops", "Error decode json", false, false},
        ButtonCase{"NotAnObject", R"(["text","image"])", "Error decode json", false, false},
        ButtonCase{"Empty", "", "Error decode json", false, false},
        ButtonCase{"NoText", R"({"image":"AAAA"})", "ButtonText Parse Error", false, false},
        ButtonCase{"TextNotAString", R"({"text":5,"image":"AAAA"})", "ButtonText Parse Error", false, false},
        ButtonCase{"NoImage", R"({"text":"Mow more"})", "ButtonImage Parse Error", false, false},
        ButtonCase{"InvalidBase64", R"({"text":"Mow more","image":"%%%not*base64"})", "ButtonImage Load Error", true,
                   false},
        ButtonCase{"Base64OfText", R"({"text":"Mow more","image":"aGVsbG8gd29ybGQ="})", "ButtonImage Load Error", true,
                   false},
        ButtonCase{"HugePngHeader",
                   R"({"text":"Mow more","image":")" +
                       Base64({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                               'R',  0,   1,   0,   0,    0,    1,    0,    0, 8, 6, 0,  0,   0}) +
                       "\"}",
                   "ButtonImage Load Error", true, false},
        // A 3×2 picture whose data chunk claims 2 GB: refused before the decoder reserves it.
        ButtonCase{"ChunkLongerThanTheText",
                   R"({"text":"Mow more","image":")" +
                       Base64({0x89, 'P',  'N',  'G',  '\r', '\n', 0x1a, '\n', 0,   0,   0,   13,   'I',  'H',  'D',
                               'R',  0,    0,    0,    3,    0,    0,    0,    2,   8,   6,   0,    0,    0,    0x9d,
                               0x74, 0x66, 0x1a, 0x87, 0x00, 0x87, 0x01, 'I',  'D', 'A', 'T', 0xf2, 0xf2, 0xf2, 0xf2}) +
                       "\"}",
                   "ButtonImage Load Error", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KestrovaAdsTest, TheButtonsActionIsTheClick) {
  ads->Init("token", true);
  // Drops the line that Init recorded, leaving the click as the one call to compare. Init itself
  // is needed because a click before it does nothing.
  calls.clear();
  KestrovaButton button;
  ads->onButtonLoadedCallback = [&](const KestrovaButton& b) { button = b; };
  ads->ButtonReceiver(R"({"text":"Mow more","image":")" + PngBase64(6, 3) + "\"}");
  ASSERT_TRUE(button.Action);
  button.Action();
  EXPECT_EQ(calls, std::vector<std::string>{"clickSeeAlso"});
  auto sprite = button.GetSprite();
  ASSERT_NE(sprite, nullptr);
  // The sprite covers the whole 6 by 3 picture, with its pivot in the centre.
  EXPECT_EQ(sprite->size, (Engine::Vector2{6, 3}));
  EXPECT_EQ(sprite->pivot, (Engine::Vector2{0.5f, 0.5f}));
}

TEST_F(KestrovaAdsTest, UnregisterFromClickableTakesTheBoxColliderAway) {
  auto* icon = Engine::GameObject::Create("Icon");
  icon->AddComponent<Engine::BoxCollider2D>();
  KestrovaButton::UnregisterFromClickable(icon);
  // An object without a collider must be accepted too.
  KestrovaButton::UnregisterFromClickable(Engine::GameObject::Create("Plain"));
  // The collider is looked for after a frame has passed, so a removal that waits for the end of
  // the frame also counts.
  t.Step();
  EXPECT_EQ(icon->GetComponent<Engine::BoxCollider2D>(), nullptr);
  EXPECT_EQ(KestrovaButton().GetSprite(), nullptr);
}

}  // namespace
