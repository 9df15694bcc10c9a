/*
 * Plays one short clip on a two-object rig through Animator and Animation, and checks what it
 * leaves on the transforms, the colour and the event list. Each test makes a TestWorld first,
 * builds the rig, hands the clip over and then moves game time with Step or StepSeconds, so the
 * expected values follow from the number of steps. Clips and controllers are shared pointers, and
 * events land in a vector the test owns. The Animator tests go through AddAnimator, while the
 * Animation test adds its component directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

constexpr double kDt = 0.05;

// Scale 1 → 2 over 1 s, the child moves 0 → 10 along x, the colour fades out; an event at 0.5 s.
std::shared_ptr<AnimationClip> Pop(std::vector<std::string>* events = nullptr) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName("pop");
  clip->AddScale("", {{0, Vector3::One()}, {1, Vector3{2, 2, 2}}});
  clip->AddPosition("child", {{0, Vector3::Zero()}, {1, Vector3{10, 0, 0}}});
  clip->AddColor("", {{0, Color::White()}, {1, Color::White().WithAlpha(0)}});
  // The callback keeps the raw pointer, so the vector has to outlive any stepping of the clip;
  // with null no event is added.
  if (events) clip->AddEvent(0.5f, "Half", [events](GameObject& go) { events->push_back("half:" + go.GetName()); });
  return clip;
}

struct Rig {
  GameObject* root;
  GameObject* child;
  ShapeRenderer* renderer;
};

// The scope closes on return, so the caller gets an animator already in its starting state: the
// first test finds it in idle before any step.
Animator* AddAnimator(Rig& rig, std::shared_ptr<AnimatorController> controller) {
  BuildScope scope;  // the controller is set before the animator is enabled, as content does
  auto* animator = rig.root->AddComponent<Animator>();
  animator->runtimeAnimatorController = std::move(controller);
  return animator;
}

Rig MakeRig() {
  auto* root = GameObject::Create("caption");
  // The name matches the path of the position track in Pop, which is how the clip's x values reach
  // this object.
  auto* child = GameObject::Create("child", root);
  return {root, child, root->AddComponent<ShapeRenderer>()};
}

TEST(AnimatorTest, ClipValuesAtKnownTimesThenHoldsAtTheEnd) {
  Testing::TestWorld t;
  Rig rig = MakeRig();
  std::vector<std::string> events;
  auto controller = std::make_shared<AnimatorController>();
  // The state added first is the one the animator starts in.
  controller->AddState("idle", nullptr).AddState("winAnimation", Pop(&events));
  Animator* animator = AddAnimator(rig, controller);
  EXPECT_TRUE(animator->IsInState("idle"));
  animator->Play("winAnimation");
  t.Step(5, kDt);  // 0.25 s
  // A quarter of the way along each straight track: 1 + 0.25, then 10 × 0.25, then 1 - 0.25.
  EXPECT_NEAR(rig.root->transform().localScale().x, 1.25f, 1e-3);
  EXPECT_NEAR(rig.child->transform().localPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(rig.renderer->color.a, 0.75f, 1e-3);
  EXPECT_TRUE(events.empty());
  t.Step(5, kDt);  // 0.5 s
  EXPECT_EQ(events, std::vector<std::string>{"half:caption"});
  t.Step(20, kDt);  // 1.5 s
  EXPECT_NEAR(rig.root->transform().localScale().x, 2, 1e-4);
  // The clip is held at its end, not run again, so the event has not fired a second time.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

TEST(AnimatorTest, TriggersBoolsAndExitTransitions) {
  Testing::TestWorld t;
  Rig rig = MakeRig();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("idle", nullptr).AddState("play", Pop()).AddState("sad", nullptr);
  controller->AddTransition({.from = "idle", .to = "play", .trigger = "tPlay"});
  controller->AddTransition({.from = "play", .to = "idle", .exitAtEnd = true});
  controller->AddTransition({.from = "", .to = "sad", .boolName = "lost"});
  Animator* animator = AddAnimator(rig, controller);
  animator->SetTrigger("tPlay");
  t.Step(1, kDt);
  EXPECT_TRUE(animator->IsInState("play"));
  // 22 steps carry the one-second clip past its end, which takes the exit transition; with the
  // trigger still set, idle would go straight back to play.
  t.StepSeconds(1.1, kDt);
  EXPECT_TRUE(animator->IsInState("idle"));
  EXPECT_FALSE(animator->IsInState("play"));  // the trigger was used up
  animator->SetBool("lost", true);
  t.Step(1, kDt);
  EXPECT_TRUE(animator->IsInState("sad"));
}

TEST(AnimatorTest, RebindPutsBackTheValuesBeforeAnimation) {
  Testing::TestWorld t;
  Rig rig = MakeRig();
  rig.root->transform().SetLocalScale({3, 3, 3});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("pop", Pop());
  Animator* animator = AddAnimator(rig, controller);
  t.Step(10, kDt);
  // The clip replaces the scale instead of multiplying it: halfway reads 1.5, not 3 × 1.5 = 4.5.
  EXPECT_NEAR(rig.root->transform().localScale().x, 1.5f, 1e-3);
  animator->Rebind();
  // Rebind acts at once: no step runs before the old scale and time zero are read.
  EXPECT_NEAR(rig.root->transform().localScale().x, 3, 1e-4);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-6);
}

TEST(AnimatorTest, UnknownStateChangesNothingAndDisableStopsTheClock) {
  Testing::TestWorld t;
  Rig rig = MakeRig();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("pop", Pop());
  Animator* animator = AddAnimator(rig, controller);
  animator->Play("nope");
  EXPECT_TRUE(animator->IsInState("pop"));
  t.Step(4, kDt);
  rig.root->SetActive(false);
  t.Step(10, kDt);
  // Only the four steps before the switch-off count, 4 × 0.05 = 0.2; the ten after it add nothing.
  EXPECT_NEAR(rig.root->transform().localScale().x, 1.2f, 1e-3);
  rig.root->SetActive(true);  // enabling restarts the default state
  t.Step(2, kDt);
  // Two steps from a fresh start give 1.1; a clock resumed at 0.2 s would give 1.3.
  EXPECT_NEAR(rig.root->transform().localScale().x, 1.1f, 1e-3);
}

TEST(AnimationTest, DefaultClipPlaysOnceLoopsFireEventsEachPass) {
  Testing::TestWorld t;
  Rig rig = MakeRig();
  std::vector<std::string> events;
  auto* animation = rig.root->AddComponent<Animation>();
  animation->playAutomatically = false;
  auto clip = Pop(&events);
  animation->clip = clip;
  EXPECT_FALSE(animation->Play("missing"));
  EXPECT_TRUE(animation->Play());
  t.StepSeconds(1.2, kDt);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_NEAR(rig.root->transform().localScale().x, 2, 1e-4);
  animation->Rewind();
  EXPECT_NEAR(rig.root->transform().localScale().x, 1, 1e-4);
  // The component holds the same clip object, so the new mode reaches it without assigning the
  // clip again.
  clip->wrapMode = WrapMode::Loop;
  animation->Play("pop");
  // Drops the event of the first, single pass, so the count below is of the loops alone.
  events.clear();
  t.StepSeconds(2.6, kDt);
  EXPECT_TRUE(animation->IsPlaying("pop"));
  EXPECT_EQ(events.size(), 3u);  // 0.5, 1.5, 2.5
}

}  // namespace
