/*
 * Calls the consent dialog through NativeBridge, presses its buttons or sends keys, and checks
 * what comes back as JSON. Show() names the object "KestrovaPlugin" as receiver, and the probe on
 * that object collects the replies in the order they arrive. A reply is looked for after some
 * steps of the world, not straight after a press. Opened addresses are caught by a handler, so no
 * browser starts. Stored ages are read and written through PlayerPrefs, which links one showing of
 * the dialog to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UI.h"
#include "game/localisation/Localizator.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "tests/support/TestWorld.h"

namespace {

namespace Consent = Kestrova::NativeContract::ConsentDialog;
namespace Desktop = Kestrova::NativeContract::DesktopContent;
using Platform::Native::ConsentDialogStandIn;

// Keeps the whole list of replies and not just the last, so a test can tell one answer from two.
// The text is parsed on arrival, so a reply that is not valid JSON throws there.
class ConsentReplyProbe : public Engine::Component, public Engine::MessageReceiver {
 public:
  std::vector<nlohmann::json> replies;

 protected:
  void OnCreate() override {
    // The message name must equal the callback name given to ShowDialog, or the reply would find
    // no handler.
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
    // The object's name is the address of the reply: it has to match the receiver string in
    // Show().
    probe = Engine::GameObject::Create("KestrovaPlugin")->AddComponent<ConsentReplyProbe>();
    t.world().Service<Engine::UrlOpener>().SetHandler([this](const std::string& url) {
      opened.push_back(url);
      // Returning true reports the address as opened.
      return true;
    });
  }
  ConsentDialogStandIn& StandIn() { return t.world().Service<ConsentDialogStandIn>(); }
  // Leaves the dialog open with a policy address set. The last two arguments say which object and
  // which message get the answer. The step gives the world a frame before a test looks for
  // buttons.
  void Show() {
    Engine::NativeBridge::CallStatic(
        Consent::Class, Consent::ShowDialog,
        {Kestrova::NativeContract::CurrentActivity, false, false, "https://example.org/policy", false, "KestrovaPlugin",
         Consent::OnPolicyCheckerClosed});
    t.Step(1);
  }
  // Gives null when no button has that name, for example once the dialog is gone. Press() checks
  // for this; the other helpers and the tests use the result directly, so they need the dialog
  // open.
  Engine::UI::Button* Find(const char* name) {
    for (auto* button : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (button->gameObject().GetName() == name) return button;
    return nullptr;
  }
  // As a pointer would: a button that cannot be pressed does nothing.
  void Press(const char* name) {
    auto* button = Find(name);
    // A failed ASSERT leaves this helper but not the test that called it, so the test runs on with
    // the failure recorded.
    ASSERT_NE(button, nullptr) << "no button " << name;
    button->Press();
  }
  // What the note under the age buttons says; empty while it is hidden.
  std::string Note() {
    for (auto* text : Engine::FindObjectsOfType<Engine::UI::Text>())
      if (text->gameObject().GetName() == Desktop::ConsentAgeNote) return text->text;
    return "";
  }
  // Whether each age group's mark shows: (under 16, 16 or older).
  std::pair<bool, bool> Marked() {
    // A missing mark and a hidden one both give false, so the pair tells what the player can see.
    // Being active in the hierarchy also takes hidden parents into account.
    auto shown = [this](const char* name) {
      for (auto* t : Find(name)->gameObject().GetComponentsInChildren<Engine::Transform>(true))
        if (t->gameObject().GetName() == Desktop::ConsentAgeMark) return t->gameObject().activeInHierarchy();
      return false;
    };
    return {shown(Desktop::ConsentUnder16Button), shown(Desktop::Consent16OrOverButton)};
  }
  Engine::Color FaceColor(const char* name) {
    // The cast gives null for a graphic that is not an Image, so this suits just the buttons drawn
    // with one.
    return dynamic_cast<Engine::UI::Image*>(Find(name)->targetGraphic.Get())->color;
  }

  // Members are destroyed in reverse order, so the folder and the log capture outlive the world
  // that uses them.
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
  // Both groups are pressed in turn to show that the later choice wins: the reply below has "16"
  // and not "15".
  Press(Desktop::ConsentUnder16Button);
  Press(Desktop::Consent16OrOverButton);
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  EXPECT_FALSE(StandIn().IsOpen());
  // The size is asserted before the first reply is read, since indexing an empty vector is
  // undefined.
  ASSERT_EQ(probe->replies.size(), 1u);
  // The whole object is compared, so a surplus key would fail too. The values are strings, not
  // numbers.
  EXPECT_EQ(probe->replies[0], (nlohmann::json{{"showPersonalized", "1"}, {"isEuUser", "1"}, {"userAge", "16"}}));
}

TEST_F(ConsentDialogStandInTest, AcceptBeforeAnAgeSaysWhyAndStoresNothingThenTheAgeStoredEarlierIsShownLocked) {
  Show();
  EXPECT_FALSE(Find(Desktop::ConsentAcceptButton)->IsInteractable());
  EXPECT_EQ(Note(), "") << "no note before anything is pressed";
  // Accept is not interactable yet, but pressing it is not lost on the player: it brings up the
  // note without sending a reply.
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  EXPECT_TRUE(probe->replies.empty()) << "Accept without an age must not answer";
  EXPECT_EQ(Note(), "Choose your age first");
  // No age group stands for -7, so getting the default back proves that nothing was written under
  // the key.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Kestrova::KestrovaLocator::UserPrivacy::UserAgeKey, -7), -7);
  Press(Desktop::ConsentUnder16Button);
  EXPECT_EQ(Note(), "") << "the note goes once an age is picked";
  EXPECT_TRUE(Find(Desktop::ConsentAcceptButton)->IsInteractable());
  EXPECT_EQ(Marked(), (std::pair{true, false}));
  // The picked group takes on the face colour of Accept and the other group must differ from it,
  // so the choice shows in colour as well as by its mark.
  EXPECT_EQ(FaceColor(Desktop::ConsentUnder16Button), FaceColor(Desktop::ConsentAcceptButton));
  EXPECT_NE(FaceColor(Desktop::Consent16OrOverButton), FaceColor(Desktop::ConsentAcceptButton));
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 1u);
  // A group is sent as one number: "15" for under 16 and "16" for 16 or older.
  EXPECT_EQ(probe->replies[0]["userAge"], "15");

  // The game stored an age (25): the dialog opens with "16 or older" marked, both groups locked
  // and saying why, and Accept pressable at once.
  Engine::PlayerPrefs::SetInt(Kestrova::KestrovaLocator::UserPrivacy::UserAgeKey, 25);
  Show();
  EXPECT_EQ(Marked(), (std::pair{false, true}));
  EXPECT_FALSE(Find(Desktop::ConsentUnder16Button)->IsInteractable());
  EXPECT_FALSE(Find(Desktop::Consent16OrOverButton)->IsInteractable());
  EXPECT_EQ(Note(), "The age given at the first start is kept");
  // Pressing a locked group must change nothing. If it did, the reply would carry "15".
  Press(Desktop::ConsentUnder16Button);
  Press(Desktop::ConsentAcceptButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 2u);
  // The stored 25 picks the group, but the reply carries the group's number and not the age
  // itself.
  EXPECT_EQ(probe->replies[1]["userAge"], "16");
}

TEST_F(ConsentDialogStandInTest, KeysReachTheWaitingAcceptAndHearWhy) {
  Show();
  auto& navigator = t.world().Service<Engine::UI::FocusNavigator>();
  // The bound of eight Tabs makes a navigator that skips Accept fail at the next assertion instead
  // of looping for ever.
  for (int i = 0; i < 8 && navigator.Focused() != Find(Desktop::ConsentAcceptButton); ++i) t.PressKey(Engine::Key::Tab);
  ASSERT_EQ(navigator.Focused(), Find(Desktop::ConsentAcceptButton)) << "a disabled Accept is still on the way";
  t.Step();
  // Focus alone brings the note up: no key has pressed Accept at this point.
  EXPECT_EQ(Note(), "Choose your age first");
  t.PressKey(Engine::Key::Return);
  t.Step(2);
  EXPECT_TRUE(probe->replies.empty());
}

// Without an address of the publisher's own, the link opens the notice the game ships.
TEST_F(ConsentDialogStandInTest, WithoutAPolicyAddressTheLinkOpensTheGamesOwnNotice) {
  int notices = 0;
  // Replaces the real opening of the notice with a counter; the result is true from the first call
  // on.
  StandIn().openOwnNotice = [&] { return ++notices > 0; };
  Engine::NativeBridge::CallStatic(Consent::Class, Consent::ShowDialog,
                                   {Kestrova::NativeContract::CurrentActivity, false, false, "", false,
                                    "KestrovaPlugin", Consent::OnPolicyCheckerClosed});
  t.Step(1);
  Press(Desktop::ConsentPolicyButton);
  EXPECT_EQ(notices, 1);
  // The notice goes through its own hook and not through the UrlOpener.
  EXPECT_TRUE(opened.empty());
  // The hook above hides whether there is a notice to open, so the shipped file is checked
  // separately.
  EXPECT_TRUE(std::filesystem::is_regular_file(Testing::SourceDir() / "assets" / "privacy" / "notice.html"));
}

TEST_F(ConsentDialogStandInTest, DeclineWithoutAnAgeLeavesTheAgeOutAndAShowWhileOpenIsIgnored) {
  Show();
  // The second call finds the dialog open. It must neither count as a showing nor lead to a second
  // reply.
  Show();
  EXPECT_EQ(StandIn().TimesShown(), 1);
  Press(Desktop::ConsentDeclineButton);
  t.Step(2);
  ASSERT_EQ(probe->replies.size(), 1u);
  // The exact comparison proves that userAge is absent, not merely empty.
  EXPECT_EQ(probe->replies[0], (nlohmann::json{{"showPersonalized", "0"}, {"isEuUser", "1"}}));
}

TEST_F(ConsentDialogStandInTest, WithoutItsTemplateTheDialogAnswersAsADecline) {
  // Takes the place of the template installed by the fixture, so it has to come after the
  // constructor. A null result stands for content that cannot be built.
  t.world().Assets().AddTemplate(Desktop::ConsentDialogTemplate,
                                 [](Engine::GameObject*) -> Engine::GameObject* { return nullptr; });
  Show();
  t.Step(2);
  // The caller still gets its one answer, so a game waiting for consent is not left hanging.
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0]["showPersonalized"], "0");
}

// A keyboard player answers it too: the focus starts on its first row, not on Accept.
TEST_F(ConsentDialogStandInTest, KeysMoveThroughTheDialogAndEnterAnswersIt) {
  Show();
  auto& input = t.world().Service<Engine::Input>();
  // Press and release fall in separate frames, so the navigator sees one complete keystroke and
  // the next one counts as new.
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
  // Two Tabs go from the policy link past "under 16" to "16 or older".
  key(Engine::Key::Tab);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::Consent16OrOverButton);
  key(Engine::Key::Return);
  key(Engine::Key::DownArrow);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::ConsentDeclineButton) << "the answers share a row";
  key(Engine::Key::LeftArrow);
  EXPECT_EQ(focus.Focused()->gameObject().GetName(), Desktop::ConsentAcceptButton);
  key(Engine::Key::Return);
  t.Step(2);
  EXPECT_FALSE(StandIn().IsOpen());
  ASSERT_EQ(probe->replies.size(), 1u);
  EXPECT_EQ(probe->replies[0]["userAge"], "16");
}

}  // namespace
