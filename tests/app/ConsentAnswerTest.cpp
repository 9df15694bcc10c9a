// --consent answers the dialog of the first start and nothing after it: a dialog the player opens
// from the settings later is theirs to answer.
#include <gtest/gtest.h>

#include "app/lawnslide/ConsentAnswer.h"
#include "content/sdk/SdkContent.h"
#include "engine/core/Application.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "platform/native/ConsentDialogStandIn.h"
#include "platform/native/NativeStandIns.h"
#include "tests/support/TestWorld.h"

namespace {

namespace Consent = Kestrova::NativeContract::ConsentDialog;
using Privacy = Kestrova::KestrovaLocator::UserPrivacy;

class ConsentAnswerTest : public ::testing::Test {
 protected:
  ConsentAnswerTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(data.path().string());
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Platform::InstallNativeStandIns(t.world());
    Content::Sdk::InstallSdkContent(t.world().Assets());
  }
  // The step lets the component run once before a test shows a dialog.
  void StartAnswerer() {
    Engine::GameObject::Create("ConsentAnswer")->AddComponent<App::ConsentAnswer>();
    t.Step();
  }
  Platform::Native::ConsentDialogStandIn& Dialog() {
    return t.world().Service<Platform::Native::ConsentDialogStandIn>();
  }
  void ShowDialog() {
    Engine::NativeBridge::CallStatic(Consent::Class, Consent::ShowDialog,
                                     {Kestrova::NativeContract::CurrentActivity, false, false,
                                      "https://example.org/policy", false, "Nobody", Consent::OnPolicyCheckerClosed});
    t.Step();
  }

  // Declared before the world, so the folder is removed only after the world is gone.
  Testing::TempDir data;
  Testing::TestWorld t;
};

TEST_F(ConsentAnswerTest, AnswersTheFirstDialogAndLeavesALaterOneToThePlayer) {
  StartAnswerer();
  ShowDialog();
  ASSERT_TRUE(t.StepUntil([&] { return !Dialog().IsOpen(); }, 200)) << "the first-start dialog is answered";
  ShowDialog();
  // The second dialog gets the same 200 steps that bounded the wait for the first, so it doesn't
  // stay open merely for lack of time.
  t.Step(200);
  EXPECT_TRUE(Dialog().IsOpen());
}

TEST_F(ConsentAnswerTest, AnAnswerFromAnEarlierRunLeavesEveryDialogToThePlayer) {
  // Stored before the answerer starts, as an earlier run would have left it. The value is 0, a
  // refusal: having answered at all is what counts, not having accepted.
  Engine::PlayerPrefs::SetInt(Privacy::CanShowPersonalizedAdsKey, 0);
  StartAnswerer();
  ShowDialog();
  t.Step(200);
  EXPECT_TRUE(Dialog().IsOpen());
}

}  // namespace
