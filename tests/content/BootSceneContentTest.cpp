/*
 * Loads the boot scene at build index 0, with an empty scene named Next behind it, and checks what
 * the player sees and where the boot leads. The asset root, data path and both build entries are
 * set before Load(0). The loading overlay is inspected right after the load, before any time is
 * stepped, and the scene change and the player data only after half a second.
 */
#include <gtest/gtest.h>

#include "content/boot/BootScene.h"
#include "content/popups/PopupContent.h"
#include "engine/ui/UI.h"
#include "game/flow/LoadingCanvas.h"
#include "game/localisation/Localizator.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/TestWorld.h"

namespace {

using Game::Scripts::InitSceneScripts::LoadingCanvas;

TEST(BootSceneContentTest, OverlayCoversEverythingWithATranslatedTextAndTheBootMovesOn) {
  Engine::Log::SetConsoleEnabled(false);
  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dir.path().string());
  t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  t.world().Scenes().AddToBuild(Content::Boot::kSceneName, Content::Boot::BuildBootScene);
  t.world().Scenes().AddToBuild("Next", [] {});
  Kestrova::Localizator::ForceLanguageForRun(Kestrova::Language::English);
  t.world().Scenes().Load(0);
  // Ends the forced language straight after the load; the text check below relies on what was
  // translated during it.
  Kestrova::Localizator::ForceLanguageForRun(std::nullopt);

  auto* overlay = Engine::FindObjectOfType<LoadingCanvas>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->canvasGroup.Get(), nullptr);
  EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha, 1);
  EXPECT_GT(overlay->GetComponent<Engine::UI::Canvas>()->sortingOrder, Content::Popups::kPopupsSortingOrder);
  bool translated = false;
  for (auto* text : overlay->gameObject().GetComponentsInChildren<Engine::UI::Text>())
    translated = translated || text->text == "Loading…";
  EXPECT_TRUE(translated);

  t.StepSeconds(0.5);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Next");
  EXPECT_TRUE(CoreScripts::PlayerData::PlayerData::IsInited());
}

}  // namespace
