#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UI.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "tests/support/TestWorld.h"

namespace {

namespace Consent = Kestrova::NativeContract::ConsentDialog;
namespace Desktop = Kestrova::NativeContract::DesktopContent;
using Platform::Native::ConsentDialogStandIn;

class ConsentReplyProbe : public Engine::Component, public Engine::MessageReceiver {
 public:
  std::vector<nlohmann::json> replies;

 protected:
  void OnCreate() override {
    RegisterMessage(Consent::OnPolicyCheckerClosed,
                    [this](const std::string& m) { replies.push_back(nlohmann::json::parse(m)); });
  }
};

class ConsentDialogStandInTest : public ::testing::Test {
 protected:
  ConsentDialogStandInTest() {
    Engine::Application::SetDataPath(data.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Platform::InstallNativeStandIns(t.world());
    Content::Sdk::InstallSdkContent(t.world().Assets());
    probe = Engine::GameObject::Create("KestrovaPlugin")->AddComponent<ConsentReplyProbe>();
    t.world().Service<Engine::UrlOpener>().SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ConsentDialogStandIn& StandIn() { return t.world().Service<ConsentDialogStandIn>(); }
  void Show() {
    Engine::NativeBridge::CallStatic(
        Consent::Class, Consent::ShowDialog,
        {Kestrova::NativeContract::CurrentActivity, false, false, "https://example.org/policy", false, "KestrovaPlugin",
         Consent::OnPolicyCheckerClosed});
    t.Step(1);
  }
  Engine::UI::Button* Find(const char* name) {
    for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (button->gameObject().GetName() == name) return button;
    return nullptr;
  }
  // As a pointer would: a button that cannot be pressed does nothing.
  void Press(const char* name) {
    auto* button = Find(name);
    ASSERT_NE(button, nullptr) << "no button " << name;
    button->Press();
  }
  Engine::Color FaceColor(const char* name) {
    return dynamic_cast<Engine::UI::Image*>(Find(name)->targetGraphic.Get())->color;
  }

  Testing::TempDir data;
  Engine::LogCapture log;
  Testing::TestWorld t;
  ConsentReplyProbe* probe = nullptr;
  std::vector<std::string> opened;
};

TEST_F(ConsentDialogStandInTest, AcceptWithAnAgeGroupRepliesOnceAndCloses) {
  Show();
  ASSERT_TRUE(StandIn().IsOpen());
  Press(Desktop::ConsentPolicyButton);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/policy"});
  Press(Desktop::ConsentUnder16Button);
  Press(Desktop::Consent16OrOverButton);
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  EXPECT_FALSE(StandIn().IsOpen());
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0], (nlohmann::json{{"showPersonalized", "1"}, {"isEuUser", "1"}, {"userAge", "16"}}));
}

TEST_F(ConsentDialogStandInTest, AcceptWaitsForAnAgeAndTheAgeStoredEarlierIsShownLockedWhenAskedAgain) {
  Show();
  EXPECT_FALSE(Find(Desktop::ConsentAcceptButton)->IsInteractable());
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  EXPECT_TRUE(probe->replies.empty()) << "Accept without an age must not answer";
  Press(Desktop::ConsentUnder16Button);
  EXPECT_TRUE(Find(Desktop::ConsentAcceptButton)->IsInteractable());
  EXPECT_EQ(FaceColor(Desktop::ConsentUnder16Button), FaceColor(Desktop::ConsentAcceptButton));
  EXPECT_NE(FaceColor(Desktop::Consent16OrOverButton), FaceColor(Desktop::ConsentAcceptButton));
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0]["userAge"], "15");

  // The game stored an age (25): the dialog opens with "16 or older" marked, both groups locked,
  // and Accept pressable at once.
  Engine::PlayerPrefs::SetInt(Kestrova::KestrovaLocator::UserPrivacy::UserAgeKey, 25);
  Show();
  EXPECT_EQ(FaceColor(Desktop::Consent16OrOverButton), FaceColor(Desktop::ConsentAcceptButton));
  EXPECT_FALSE(Find(Desktop::ConsentUnder16Button)->IsInteractable());
  EXPECT_FALSE(Find(Desktop::Consent16OrOverButton)->IsInteractable());
  Press(Desktop::ConsentUnder16Button);
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 2u);
  EXPECT_EQ(probe->replies[1]["userAge"], "16");
}

TEST_F(ConsentDialogStandInTest, DeclineWithoutAnAgeLeavesTheAgeOutAndAShowWhileOpenIsIgnored) {
  Show();
  Show();
  EXPECT_EQ(StandIn().TimesShown(), 1);
  Press(Desktop::ConsentDeclineButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0], (nlohmann::json{{"showPersonalized", "0"}, {"isEuUser", "1"}}));
}

TEST_F(ConsentDialogStandInTest, WithoutItsTemplateTheDialogAnswersAsADecline) {
  t.world().Assets().AddTemplate(Desktop::ConsentDialogTemplate,
                                 [](Engine::GameObject*) -> Engine::GameObject* { return nullptr; });
  Show();
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0]["showPersonalized"], "0");
}

// A keyboard player answers it too: the focus starts on its first row, not on Accept.
TEST_F(ConsentDialogStandInTest, KeysMoveThroughTheDialogAndEnterAnswersIt) {
  Show();
  auto& input = t.world().Service<Engine::Input>();
  auto key = [&](Engine::Key k) {
    input.PushKey(k, true);
    t.Step();
    input.PushKey(k, false);
    t.Step();
  };
  t.Step(2);
  auto& focus = Engine::UI::FocusNavigator::Current();
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::ConsentPolicyButton);
  key(Engine::Key::Tab);
  key(Engine::Key::Tab);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::Consent16OrOverButton);
  key(Engine::Key::Return);
  key(Engine::Key::DownArrow);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::ConsentAcceptButton);
  key(Engine::Key::Return);
  t.Step(2);
  EXPECT_FALSE(StandIn().IsOpen());
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0]["userAge"], "16");
}

}  // namespace
