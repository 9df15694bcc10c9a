/*
 * Tests a component that makes its tween from a recipe and keeps it after the end for replay. Play
 * alone does not repeat a finished tween, so Rewind must come first; Restart builds a new one if
 * the old was killed.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TweenAnimationTest : public ::testing::Test {
 protected:
  TweenAnimationTest() {
    animation->Recipe = [](GameObject& go) { return Tweens::Scale(go.transform(), 2.0f, 0.2f).SetEase(Ease::Linear); };
  }
  Vector3 Scale() const { return object->transform().localScale(); }

  Testing::TestWorld t;
  GameObject* object = GameObject::Create("piece");
  TweenAnimation* animation = object->AddComponent<TweenAnimation>();
};

TEST_F(TweenAnimationTest, PlaysOnceUntilRewound) {
  animation->Rewind();  // before the first play: nothing to show
  animation->Play();
  t.Step(5, 0.1);
  EXPECT_EQ(Scale(), Vector3(2, 2, 2));
  EXPECT_TRUE(animation->IsComplete());
  object->transform().SetLocalScale(Vector3::One());
  animation->Play();
  t.Step(5, 0.1);
  EXPECT_EQ(Scale(), Vector3::One());  // finished: Play alone does not replay it
  animation->Rewind();
  EXPECT_EQ(Scale(), Vector3::One());
  animation->Play();
  t.Step(1, 0.1);
  // One step of 0.1 s is half of the 0.2 s recipe, so the scale is halfway from 1 to 2.
  EXPECT_NEAR(Scale().x, 1.5f, 1e-4f);
}

TEST_F(TweenAnimationTest, KilledTweenIsBuiltAgainAndDiesWithTheComponent) {
  animation->Play();
  t.Step(1, 0.1);
  // The component itself is the tween's target, so a kill by target finds it here, and destroying
  // the component ends it below.
  Tweens::Kill(animation);
  animation->Restart();
  t.Step(1, 0.1);
  EXPECT_TRUE(animation->IsPlaying());
  Engine::Destroy(animation);
  t.Step(1, 0.1);
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

}  // namespace
