// What counts as a change of the screen, and how the frame loop waits while there is none.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"
#include "frontend/host/FrameLoop.h"
#include "frontend/host/ScreenChange.h"
#include "tests/support/TestWorld.h"

namespace {
using Engine::RenderFrame;

RenderFrame TwoItems(const Engine::Texture2D* picture) {
  RenderFrame frame;
  frame.hasCamera = true;
  frame.items.push_back({.shape = Engine::ShapeKind::Box, .world = {1}});
  frame.ui.push_back({.kind = Engine::UiItem::Kind::Image, .texture = picture});
  return frame;
}

TEST(ScreenChangeTest, OnlyWhatShowsCounts) {
  Engine::Texture2D picture(2, 2);
  Frontend::ScreenChange change;
  RenderFrame shown = TwoItems(&picture);
  EXPECT_TRUE(change.Changed(shown));  // nothing drawn yet
  change.Drawn(shown);
  RenderFrame next = shown;
  next.frame += 7;  // a later frame of the same picture
  EXPECT_FALSE(change.Changed(next));

  auto changedBy = [&](auto edit) {
    RenderFrame edited = shown;
    edit(edited);
    return change.Changed(edited);
  };
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.items[0].world[12] = 0.5f; }));  // moved
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.ui[0].color.a = 0.9f; }));       // fading
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.ui.push_back({.text = "3"}); }));
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.particles.push_back({}); }));
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.screenWidth = 600; }));
  EXPECT_TRUE(changedBy([](RenderFrame& f) { f.camera.orthographicSize = 6; }));

  picture.SetPixel(0, 0, Engine::Color::Red());
  picture.Apply();  // the same picture, drawn on in place
  EXPECT_TRUE(change.Changed(next));
  change.Drawn(next);
  EXPECT_FALSE(change.Changed(next));
  change.Invalidate();  // the window lost what it showed
  EXPECT_TRUE(change.Changed(next));
}

// Records how the loop waits between frames; presents only when told to.
class WaitingFrontEnd final : public Frontend::IVideoFrontEnd {
 public:
  void BeginFrame(Engine::World&) override {}
  void EndFrame(Engine::World&) override {}
  bool Presented() const override { return presents; }
  void WaitForInput(double seconds) override { waits.push_back(seconds); }
  bool CloseRequested() const override { return false; }
  void SaveScreenshot(const std::filesystem::path&) override {}
  bool presents = false;
  std::vector<double> waits;
};

TEST(ScreenChangeTest, AStillScreenWaitsForInputForWhatIsLeftOfTheFrame) {
  Testing::TestWorld t;
  WaitingFrontEnd frontEnd;
  Frontend::FrameLoop loop(t.world(), frontEnd, {.frames = 3, .realTimeFps = [] { return 30; }});
  EXPECT_EQ(loop.Run(), 3);
  ASSERT_EQ(frontEnd.waits.size(), 3u);
  for (double wait : frontEnd.waits) {
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 1.0 / 30.0);
  }
}

}  // namespace
