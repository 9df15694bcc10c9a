// What screen readers are given: the open window's texts and buttons in reading order, with the
// focus and whether each can be pressed, a press by id only inside that window, and the texts
// marked to be announced.
#include <gtest/gtest.h>

#include "content/sdk/ConsentDialogTemplate.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Application.h"
#include "engine/ui/UI.h"
#include "frontend/web/AccessibleView.h"
#include "game/localisation/Localizator.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(AccessibleViewTest, TheOpenWindowIsReadInOrderAndPressedOnlyInside) {
  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dir.path().string());
  t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  Kestrova::Localizator::ForceLanguageForRun(Kestrova::Language::English);
  Engine::UI::Button* outside = nullptr;
  Engine::UI::Text* caption = nullptr;
  {
    Engine::BuildScope scope;
    Engine::GameObject* game = &Content::Ui::MakeCanvas("Game")->gameObject();
    outside = Content::Ui::MakeButton(game, "Gear", {.sizeDelta = {100, 100}}, "G", {}, {});
    caption = Content::Ui::MakeText(game, "Caption", {.sizeDelta = {400, 100}}, "Level 3", 40, {});
    caption->announce = true;
    Content::Sdk::BuildConsentDialog(nullptr);
  }
  t.Step(3);
  Frontend::AccessibleView view = Frontend::DescribeScreen(t.world());
  ASSERT_GE(view.texts.size(), 3u);
  EXPECT_EQ(view.texts[0], "Your privacy");
  std::vector<std::string> labels;
  for (const auto& b : view.buttons) labels.push_back(b.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Privacy policy", "Under 16", "16 or older", "Accept", "Decline"}))
      << "the game's gear under the dialog is not read";
  EXPECT_EQ(view.announced, std::vector<std::string>{"Level 3"});

  int presses = 0;
  Engine::UI::Button* accept = Frontend::AccessibleButtonById(t.world(), view.buttons[3].id);
  ASSERT_NE(accept, nullptr);
  accept->onClick.Add([&] { ++presses; });
  accept->Press();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Frontend::AccessibleButtonById(t.world(), outside->InstanceId()), nullptr);
  Kestrova::Localizator::ForceLanguageForRun(std::nullopt);
}

}  // namespace
