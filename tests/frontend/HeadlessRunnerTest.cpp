/*
 * Runs a small scene without a window and checks the frames stepped, the clock, the captured
 * snapshots and the screenshot. Each test makes its world first, fills it through Build and then
 * hands it to a runner. The scene is a camera and a red box with a trail, moved by a component
 * that can also ask to quit.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Frontend::HeadlessRunner;

namespace {

// Moves its object one unit along x per frame and asks to quit at a given frame.
class Walker : public Component {
 public:
  // The frame count starts at 1 in the first update, so -1 never matches and the object walks on.
  int quitAt = -1;
  int frames = 0;

 protected:
  void OnUpdate() override {
    transform().Translate({1, 0, 0});
    if (++frames == quitAt) Application::Quit();
  }
};

struct Scene {
  Walker* walker;
  ShapeRenderer* shape;
};

Scene Build() {
  Screen::SetSize(64, 64);
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag(Camera::MainCameraTag);
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 20;
  camera->backgroundColor = Color::Black();
  auto* piece = GameObject::Create("piece");
  auto* shape = piece->AddComponent<ShapeRenderer>();
  shape->color = Color::Red();
  shape->size = {4, 4, 4};
  piece->AddComponent<TrailRenderer>()->minVertexDistance = 0.5f;
  return {piece->AddComponent<Walker>(), shape};
}

TEST(HeadlessRunnerTest, StepsNFramesOnTheFixedClockAndCapturesEachSnapshot) {
  Testing::TestWorld t;
  Scene scene = Build();
  HeadlessRunner runner(t.world(), t.clock(), {.frameSeconds = 0.05, .captureFrames = true});
  std::vector<std::uint64_t> seen;
  runner.SetFrameCallback([&](const RenderFrame& frame) { seen.push_back(frame.frame); });
  EXPECT_EQ(runner.Run(10), 10);
  // Ten frames of 0.05 s make 0.5 s.
  EXPECT_NEAR(t.clock().Now(), 0.5, 1e-9);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.back(), t.world().GetTime().frameCount);
  const RenderFrame& last = runner.LastFrame();
  EXPECT_TRUE(last.hasCamera);
  EXPECT_EQ(last.screenWidth, 64);
  ASSERT_EQ(last.items.size(), 1u);
  EXPECT_EQ(last.items[0].color, Color::Red());
  // Element 12 of the matrix holds the x translation: ten updates of one unit each.
  EXPECT_NEAR(last.items[0].world[12], 10, 1e-4);  // moved ten units
  ASSERT_EQ(last.trails.size(), 1u);
  // The box moves 1 unit a frame, more than the minimum distance of 0.5, so each of the ten frames
  // leaves a point.
  EXPECT_EQ(last.trails[0].points.size(), 10u);
  scene.shape->SetEnabled(false);
  EXPECT_TRUE(runner.Collect().items.empty());
}

TEST(HeadlessRunnerTest, StopsOnAQuitRequestAPredicateOrTheStopFlag) {
  Testing::TestWorld t;
  Scene scene = Build();
  scene.walker->quitAt = 7;
  HeadlessRunner runner(t.world(), t.clock());
  // A count of 0 sets no limit here; the quit request in the seventh update ends the run.
  EXPECT_EQ(runner.Run(0), 7);
  // The request stays set after the run, so it is cleared before the runner is used again.
  t.world().App().quitRequested = false;
  scene.walker->quitAt = -1;
  EXPECT_TRUE(runner.RunUntil([&] { return scene.walker->frames >= 12; }, 100));
  EXPECT_EQ(scene.walker->frames, 12);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 3));
  std::atomic<bool> stop{true};
  runner.SetStopFlag(&stop);
  EXPECT_EQ(runner.Run(5), 0);
  // 7 frames up to the quit, 5 more to reach 12, 3 with the predicate that stays false and none
  // under the stop flag make 15.
  EXPECT_EQ(runner.FramesRun(), 15);
}

TEST(HeadlessRunnerTest, ScreenshotIsAPngOfTheWorld) {
  Testing::TestWorld t;
  Build();
  HeadlessRunner runner(t.world(), t.clock());
  Testing::TempDir dir;
  auto path = dir.path() / "shot.png";
  runner.SaveScreenshot(path);
  RgbaImage image = ReadImageFile(path);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 64);
  // Pixel (32, 32) of a 64-wide image with four bytes per pixel. No frame has run yet, so the box
  // is still at its starting place.
  const std::uint8_t* centre = &image.pixels[(32 * 64 + 32) * 4];
  EXPECT_GT(centre[0], 100);  // the red box sits at the centre
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(image.pixels[0], 0);  // background corner
  EXPECT_EQ(runner.Screenshot(32, 16).width, 32);
}

}  // namespace
