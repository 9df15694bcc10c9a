/*
 * Checks small components that move on to the next scene or prepare the current one. Chain
 * registers "Stone" and "Next" and loads the first, so the active scene's name tells whether a
 * component has moved on. Time and input are simulated: tests step the world and push keys or
 * touches into its input service.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/LoadNextSceneUiController.h"
#include "game/flow/ScreenLowSetter.h"
#include "game/flow/ScreenSpaceCameraInitializer.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game::Scripts::Tools;

class SteppingStoneTest : public ::testing::Test {
 protected:
  SteppingStoneTest() { Engine::Log::SetConsoleEnabled(false); }
  // Scenes: "Stone" holding what `build` makes, then "Next".
  template <class Build>
  void Chain(Build build) {
    t.world().Scenes().AddToBuild("Stone", build);
    t.world().Scenes().AddToBuild("Next", [] {});
    t.world().Scenes().Load(0);
  }
  std::string Active() { return Engine::SceneManager::GetActiveScene().name; }
  // The builder runs while Chain loads scene 0, so controller is already set when this returns. It
  // is a plain pointer and must not be used once "Next" has replaced the scene.
  LoadNextSceneUiController* Countdown(bool skip) {
    Chain([this, skip] {
      controller = Engine::GameObject::Create("Countdown")->AddComponent<LoadNextSceneUiController>();
      controller->skipOnAnyTouch = skip;
    });
    return controller;
  }
  Engine::Input& Keys() { return t.world().Service<Engine::Input>(); }

  Testing::TestWorld t;
  LoadNextSceneUiController* controller = nullptr;
};

TEST_F(SteppingStoneTest, ScreenLowSetterKeepsTheFirstSizeSeenAndMovesOnAtOnce) {
  Engine::LogCapture log;
  // The size has to be set before the scene loads, because the setter reads and logs it during the
  // load, before any frame is stepped.
  Engine::Screen::SetSize(540, 960);
  Chain([] { Engine::GameObject::Create("Setter")->AddComponent<ScreenLowSetter>(); });
  EXPECT_TRUE(log.Contains("OLD RESOULUTION: (540.0, 960.0)"));
  t.Step();
  EXPECT_EQ(Active(), "Next");

  log.Clear();
  // The first size is kept for the class and outlives its scene: a second setter, created at 1080
  // x 1920, still reports 540 x 960.
  Engine::Screen::SetSize(1080, 1920);
  Engine::GameObject::Create("Second")->AddComponent<ScreenLowSetter>();
  EXPECT_TRUE(log.Contains("OLD RESOULUTION: (540.0, 960.0)"));
  EXPECT_EQ(ScreenLowSetter::baseScreen(), Engine::Vector2(540, 960));
}

TEST_F(SteppingStoneTest, CountdownMovesOnAfterItsDelay) {
  Countdown(true);
  // 1.9 s and then 2.1 s lie on either side of the default delay of two seconds.
  t.StepSeconds(1.9);
  EXPECT_EQ(Active(), "Stone");
  t.StepSeconds(0.2);
  EXPECT_EQ(Active(), "Next");
}

TEST_F(SteppingStoneTest, AKeyOrTouchSkipsTheCountdown) {
  Engine::LogCapture log;
  Countdown(true);
  t.Step();
  Keys().PushTouch(0, {100, 100}, Engine::TouchPhase::Began);
  // Two frames are far less than the delay, so the touch must have caused the move.
  t.Step(2);
  EXPECT_EQ(Active(), "Next");
  EXPECT_TRUE(log.Contains("CLICK!"));
}

TEST_F(SteppingStoneTest, WithoutSkippingAHeldKeyChangesNothing) {
  Countdown(false);
  t.Step();
  // The key is never released, so it stays down through the whole countdown, which still takes its
  // two seconds.
  Keys().PushKey(Engine::Key::Space, true);
  t.StepSeconds(1.9);
  EXPECT_EQ(Active(), "Stone");
  t.StepSeconds(0.2);
  EXPECT_EQ(Active(), "Next");
}

TEST_F(SteppingStoneTest, OnTheLastSceneNothingHappens) {
  Countdown(true);
  t.StepSeconds(2.1);
  ASSERT_EQ(Active(), "Next");
  // "Next" is the last scene in the build, so neither the key nor three seconds, longer than the
  // delay, has anywhere to lead.
  Engine::GameObject::Create("Last")->AddComponent<LoadNextSceneUiController>();
  Keys().PushKey(Engine::Key::Space, true);
  t.StepSeconds(3);
  EXPECT_EQ(Active(), "Next");
}

TEST(ScreenSpaceCameraInitializerTest, GivesTheCanvasTheMainCamera) {
  Testing::TestWorld t;
  Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
  // The main camera is found by this tag, not by the object's name.
  eye->SetTag(Engine::Camera::MainCameraTag);
  auto* camera = eye->AddComponent<Engine::Camera>();
  Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();  // untagged: not the main one
  Engine::GameObject* ui = Engine::GameObject::Create("Canvas");
  auto* canvas = ui->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceCamera;
  ui->AddComponent<ScreenSpaceCameraInitializer>();
  // No frame has been stepped, so the camera was assigned while the component was being added.
  EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

}  // namespace
