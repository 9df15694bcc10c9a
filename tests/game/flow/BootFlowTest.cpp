/*
 * Runs the start of the program in a test world: a "Boot" scene with the init script and the
 * loading overlay, then a "Game" scene. Tests load scene 0, advance simulated time until the game
 * scene is active, and watch saves, log and overlay on the way. The overlay fades away once
 * LoadingCanvas::SetCanBeDestroyed(true) is called, which GameStarted does; startGame set to false
 * leaves that call out.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "game/flow/InitSceneScript.h"
#include "game/flow/IosLogger.h"
#include "game/flow/LoadingCanvas.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game::Scripts::InitSceneScripts;
using CoreScripts::PlayerData::PlayerData;

// Stands in for the game scene's main controller: lets the overlay go just before its first frame.
class GameStarted final : public Engine::Component {
 protected:
  void OnStart() override { LoadingCanvas::SetCanBeDestroyed(true); }
};

class BootFlowTest : public ::testing::Test {
 protected:
  BootFlowTest() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application::SetDataPath(dir.path().string());
    auto& scenes = t.world().Scenes();
    // The order of registration gives the scene numbers: Boot is 0, which the tests load, and Game
    // is 1, the number in the "LOADING SCENE 1" message.
    scenes.AddToBuild("Boot", [this] {
      Engine::GameObject::Create("Init")->AddComponent<InitSceneScript>();
      Engine::GameObject* overlay = Engine::GameObject::Create("LoadingCanvas");
      overlay->AddComponent<Engine::UI::RectTransform>();
      overlay->AddComponent<Engine::UI::Canvas>();
      auto* canvas = overlay->AddComponent<LoadingCanvas>();
      canvas->canvasGroup = overlay->AddComponent<Engine::UI::CanvasGroup>();
      this->overlay = canvas;
    });
    scenes.AddToBuild("Game", [this] {
      // The flag is read when the scene is built, not when it is registered, so a test may change
      // it until the game scene loads.
      if (startGame) Engine::GameObject::Create("Main")->AddComponent<GameStarted>();
    });
  }
  bool GameActive() { return Engine::SceneManager::GetActiveScene().name == "Game"; }

  // Declared before the world and therefore destroyed after it, so the data folder exists for as
  // long as the world does.
  Testing::TempDir dir;
  Testing::TestWorld t;
  // Turns false once the overlay is destroyed, which is how the tests see it go.
  Engine::Ref<LoadingCanvas> overlay;
  bool startGame = true;
};

TEST_F(BootFlowTest, BootFixesPacingLoadsSavesAndMovesOnAfterAFifthOfASecond) {
  Engine::LogCapture log;
  EXPECT_TRUE(LoadingCanvas::CanBeDestroyed()) << "true when the program starts";
  t.world().Scenes().Load(0);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(Engine::Screen::sleepTimeout(), 50);
  EXPECT_TRUE(IosLogger::IsRegistered());
  EXPECT_FALSE(LoadingCanvas::CanBeDestroyed());
  EXPECT_FALSE(PlayerData::IsInited()) << "saves load just before the first frame";
  t.Step();
  EXPECT_TRUE(PlayerData::IsInited());
  ASSERT_NE(PlayerData::DataProgress(), nullptr);
  t.StepSeconds(0.15);
  // 0.15 s is still short of the 0.2 s wait, so the next scene has not been asked for yet.
  EXPECT_FALSE(log.Contains("LOADING SCENE"));
  EXPECT_TRUE(t.StepUntil([&] { return GameActive(); }, 30));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LOADING SCENE 1"));
  EXPECT_TRUE(overlay) << "the overlay survives the load";
}

TEST_F(BootFlowTest, TheOverlayStaysUntilTheGameSceneHasStarted) {
  startGame = false;
  t.world().Scenes().Load(0);
  t.StepUntil([&] { return GameActive(); }, 30);
  // Three seconds are far longer than the fade, which is over within about one, so full alpha
  // shows that the overlay waits for the flag and not for a timer.
  t.StepSeconds(3);
  ASSERT_TRUE(overlay);
  EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha, 1);
}

TEST_F(BootFlowTest, TheOverlayFadesOutInRealTimeOnceTheGameHasStartedAlsoWithTimeStopped) {
  t.world().Scenes().Load(0);
  t.StepUntil([&] { return GameActive(); }, 30);
  // Time stops before the fade begins, so only a real-time clock can move it. It is part way after
  // 0.45 s and the overlay is gone by 0.95 s.
  Engine::Time::SetTimeScale(0);
  t.Step();  // the game scene starts: the fade begins
  ASSERT_TRUE(overlay);
  t.StepSeconds(0.45);
  ASSERT_TRUE(overlay);
  EXPECT_GT(overlay->canvasGroup->alpha, 0.05f);
  EXPECT_LT(overlay->canvasGroup->alpha, 0.95f);
  t.StepSeconds(0.5);
  EXPECT_FALSE(overlay) << "destroyed once faded, with the game's time standing";
}

TEST_F(BootFlowTest, ShowFadesTheOverlayInThenCallsBack) {
  // Without GameStarted nothing permits the fade-out, which would otherwise work on the same
  // alpha.
  startGame = false;
  t.world().Scenes().Load(0);
  int called = 0;
  overlay->Show([&] { ++called; });
  EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha, 0);
  t.StepSeconds(0.2);
  EXPECT_EQ(called, 0);
  t.StepSeconds(0.15);
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(overlay->canvasGroup->alpha, 1);
}

// Uses no fixture because Boot must be the only scene in the build here; the move to a next scene
// then has no target and logs an error.
TEST(BootLastSceneTest, ABootSceneWithoutNextSceneSaysSo) {
  Engine::Log::SetConsoleEnabled(false);
  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dir.path().string());
  t.world().Scenes().AddToBuild("Boot", [] { Engine::GameObject::Create("Init")->AddComponent<InitSceneScript>(); });
  Engine::LogCapture log;
  t.world().Scenes().Load(0);
  t.StepSeconds(1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "last scene"));
}

}  // namespace
