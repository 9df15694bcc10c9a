/*
 * Fades, colours and moves widgets with tweens, stepping the test world and reading the widget's
 * own fields back. The tests build their widgets under one canvas root, start the tweens, then
 * step frames before looking at the values.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UiTesting;

namespace {

// Engine::Text (case mapping) is a namespace too.
using Engine::UI::Text;

class UiTweensTest : public UiFixture {
 protected:
  void SetUp() override { root = &MakeCanvas("canvas")->gameObject(); }
  GameObject* root = nullptr;
};

TEST_F(UiTweensTest, FadeChangesOnlyTheAlphaOfAGraphicsColour) {
  Image* image = MakeImage("image", root, {0, 0}, {10, 10});
  image->color = Color(0.2f, 0.4f, 0.6f, 1);
  Tweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
  // Half of a one-second linear fade from 1 to 0 gives 0.5. The later 0.6 s passes the end, so the
  // last value can be compared exactly.
  t.StepSeconds(0.5, 0.1);
  EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
  EXPECT_EQ(image->color.WithAlpha(1), Color(0.2f, 0.4f, 0.6f, 1));
  t.StepSeconds(0.6, 0.1);
  EXPECT_EQ(image->color.a, 0);
}

TEST_F(UiTweensTest, GroupFadeInRealTimeRunsWhileGameTimeIsStoppedAndCompletes) {
  auto* group = MakeRect("overlay", root, {0, 0}, {10, 10})->AddComponent<CanvasGroup>();
  bool done = false;
  Time::SetTimeScale(0);
  Tweens::Fade(*group, 0, 0.9f).SetUpdate(true).OnComplete([&] { done = true; });
  t.StepSeconds(1.0, 0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(group->alpha, 0);
}

TEST_F(UiTweensTest, TweensTargetTheirWidgetSoKillAndDestructionStopThem) {
  Text* label = MakeRect("label", root, {0, 0}, {10, 10})->AddComponent<Text>();
  auto* rect = label->GetComponent<RectTransform>();
  Tweens::Color(*label, Color::Red(), 1);
  Tweens::AnchorPosY(*rect, 100, 1);
  t.Step(3);
  EXPECT_TRUE(Tweens::IsTweening(label));
  // Only the position tween targets the rect, hence 1. The colour tween targets the label and is
  // left for its destruction to stop.
  EXPECT_EQ(Tweens::Kill(rect), 1);
  float y = rect->anchoredPosition.y;
  EXPECT_GT(y, 0);
  Destroy(&label->gameObject());
  t.StepSeconds(1.5);
  EXPECT_FALSE(Tweens::IsTweening(label));
}

}  // namespace
