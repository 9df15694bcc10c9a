/*
 * Opens the win popup through the real PopupSystem and assets and checks its registry entry,
 * texts, shade and ways of closing. The fixture installs the content first; OpenFully then opens
 * the popup and steps until it accepts a back press. From there a test reads texts by object name,
 * or sends a click or key through Input and steps on until the popup has closed. The forced
 * language is set by a static call and not on the fixture's world, so the fixture clears it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/popups/PopupContent.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/gameplay/WinPopup.h"
#include "game/localisation/Localizator.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/Helpers/ListOfPopupsAtTheResources.h"
#include "game/popups/PopupSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace PopupSystemAsset::Core::Scripts;
using Kestrova::Language;
using Kestrova::Localizator;

class WinPopupContentTest : public ::testing::Test {
 protected:
  // Popup assets are installed before PopupSystem::Init, and the data path is redirected before a
  // test can change the language.
  WinPopupContentTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());  // a language choice is stored
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Content::Popups::InstallPopupContent(t.world().Assets());
    BackPressHandler::Init();
    PopupSystem::Init();
  }
  ~WinPopupContentTest() override { Localizator::ForceLanguageForRun(std::nullopt); }

  WinPopup* OpenFully() {
    auto* popup = PopupSystem::Instance()->OpenPopup<WinPopup>();
    t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
    return popup;
  }
  // The first text whose object has this name is returned; the placeholder makes a missing object
  // fail the comparison with a readable value.
  std::string TextOf(WinPopup* popup, const std::string& name) {
    for (auto* text : popup->gameObject().GetComponentsInChildren<Engine::UI::Text>())
      if (text->gameObject().GetName() == name) return text->text;
    return "<none>";
  }
  Engine::UI::Button* Continue(WinPopup* popup) {
    return popup->gameObject().GetComponentInChildren<Engine::UI::Button>();
  }

  // Declared before the world, so the folder outlives it on destruction.
  Testing::TempDir dir;
  Testing::TestWorld t;
};

TEST_F(WinPopupContentTest, TheRegistryNamesTheWinPopupByItsClass) {
  auto* list =
      t.world().Assets().Load<PopupSystemAsset::Core::Scripts::Helpers::ListOfPopupsAtTheResources>("ListOfPopups");
  ASSERT_NE(list, nullptr);
  auto entry = std::find_if(list->popups.begin(), list->popups.end(),
                            [](const auto& location) { return location.TypeFullName == "WinPopup"; });
  ASSERT_NE(entry, list->popups.end());
  EXPECT_EQ(Engine::FullTypeName<WinPopup>(), "WinPopup");
  EXPECT_GE(entry->Priority, 0) << "preloaded: the first win opens it without a blocking load";
}

TEST_F(WinPopupContentTest, ShowsTranslatedTextsOverADimmedScreen) {
  Localizator::ForceLanguageForRun(Language::Russian);
  WinPopup* popup = OpenFully();
  ASSERT_NE(popup->windowRectTransform.Get(), nullptr);
  EXPECT_EQ(TextOf(popup, "Title"), "Отлично!");
  EXPECT_EQ(TextOf(popup, "Text"), "Вся трава скошена!");
  EXPECT_EQ(TextOf(popup, "Label"), "ПРОДОЛЖИТЬ");
  // No frame is stepped between the change and the checks, so the open popup has to update its
  // texts at once.
  Localizator::ChangeLanguage(Language::German);
  EXPECT_EQ(TextOf(popup, "Title"), "Gut gemacht!") << "the texts follow a change of language";
  EXPECT_EQ(TextOf(popup, "Label"), "WEITER");
  Engine::Rect shade;
  for (auto* image : popup->gameObject().GetComponentsInChildren<Engine::UI::Image>())
    if (image->gameObject().GetName() == "Shade") shade = image->rectTransform()->ScreenRect();
  EXPECT_FLOAT_EQ(shade.width, static_cast<float>(Engine::Screen::width()));
  EXPECT_FLOAT_EQ(shade.height, static_cast<float>(Engine::Screen::height()));
}

TEST_F(WinPopupContentTest, ContinueClosesItThroughAClickOnceItHasOpened) {
  auto* popup = PopupSystem::Instance()->OpenPopup<WinPopup>();
  int closed = 0;
  popup->ClosedEvent.Add([&](BasePopup*) { ++closed; });
  // Stops as soon as the popup is active, which is earlier than OpenFully would, so that Press
  // lands during the fade.
  t.StepUntil([&] { return popup->gameObject().activeSelf(); });
  Continue(popup)->Press();
  EXPECT_EQ(closed, 0) << "not interactable while it fades in";
  t.StepUntil([&] { return popup->IsAvailableForBackPressing(); }, 100);
  Engine::Rect r = Continue(popup)->gameObject().GetComponent<Engine::UI::RectTransform>()->ScreenRect();
  auto& input = t.world().Service<Engine::Input>();
  input.PushMouseMove(r.Center());
  input.PushMouseButton(Engine::MouseButton::Left, true);
  t.Step();
  input.PushMouseButton(Engine::MouseButton::Left, false);
  // The popup is destroyed in the steps below; the Ref turns false then, while the raw pointer
  // must not be used any more.
  Engine::Ref<WinPopup> ref(popup);
  t.StepSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
}

TEST_F(WinPopupContentTest, TheBackKeyClosesItToo) {
  WinPopup* popup = OpenFully();
  int closed = 0;
  popup->ClosedEvent.Add([&](BasePopup*) { ++closed; });
  t.world().Service<Engine::Input>().PushKey(Engine::kBackKey, true);
  t.StepSeconds(1);
  EXPECT_EQ(closed, 1);
}

}  // namespace
