/*
 * Checks the frame-time label: how it turns seconds into text, and how it smooths the measured
 * time while game time is stopped.
 */
#include <gtest/gtest.h>

#include "game/sdk/debug/DebugToolsAvailable.h"
#include "game/sdk/debug/FPSOnScreen.h"
#include "tests/support/TestWorld.h"

using Kestrova::FPSOnScreen;

TEST(FPSOnScreen, FormatsMillisecondsAndFramesPerSecond) {
  EXPECT_EQ(FPSOnScreen::Format(1.0f / 60), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSOnScreen::Format(0.1f), "100.0 ms (10 fps)");
  // A zero frame time must print 0 fps instead of dividing by zero.
  EXPECT_EQ(FPSOnScreen::Format(0), "0.0 ms (0 fps)");
}

TEST(FPSOnScreen, SmoothsTheUnscaledFrameTime) {
  if constexpr (!KestrovaSDK::DebugToolsAvailable) GTEST_SKIP() << "no frame-time label in a release build";
  Testing::TestWorld t;
  auto* fps = Engine::GameObject::Create("FPS")->AddComponent<FPSOnScreen>();
  Engine::Time::SetTimeScale(0);  // game time stopped: the label still measures frames
  t.Step(1, 0.05);
  // One frame moves the average a tenth of the way from 0 to 0.05, giving 0.005. After 200 more
  // frames the remaining gap is negligible.
  EXPECT_NEAR(fps->deltaTime, 0.005f, 1e-4f);
  t.Step(200, 0.05);
  EXPECT_NEAR(fps->deltaTime, 0.05f, 1e-4f);
  ASSERT_NE(fps->Label(), nullptr);
  EXPECT_EQ(fps->Label()->text, "50.0 ms (20 fps)");
  EXPECT_EQ(fps->Label()->fontSize, Engine::Screen::height() / 50);
}
