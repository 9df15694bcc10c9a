/*
 * Checks three decorations in a test world whose clock moves when the test steps it: corn
 * particles that switch behaviour after a delay, a win text and a clickable hay bale. The win text
 * and hay tests each build a clip with an event that calls back into the component. Starting the
 * animation and stepping past the event therefore exercises the whole path, from the trigger to
 * the visible result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/decorations/HayClick.h"
#include "game/gameplay/decorations/ParticleCorn.h"
#include "game/gameplay/decorations/WinText.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;

class DecorationsTest : public ::testing::Test {
 protected:
  DecorationsTest() { Log::SetConsoleEnabled(false); }
  Testing::TestWorld t;
};

class ParticleCornTest : public DecorationsTest {
 protected:
  ParticleCornTest() {
    GameObject* go = GameObject::Create("Corn");
    particles = go->AddComponent<ParticleSystem>();
    particles->limitVelocityOverLifetime.enabled = true;
    {
      BuildScope scope;  // the content wires the system before the corn sees it
      corn = go->AddComponent<GameLogic::ParticleCorn>();
      corn->system = particles;
      corn->timeBeforeMagnet = 1;
    }
  }
  // True only when both switches have flipped. A false result does not tell which one is still
  // unflipped, so the disabling test also checks the two separately.
  bool Free() const { return particles->externalForces.enabled && !particles->limitVelocityOverLifetime.enabled; }
  ParticleSystem* particles = nullptr;
  GameLogic::ParticleCorn* corn = nullptr;
};

// At time scale 0 scaled time stands still, so the delay has to run on unscaled time. The steps
// fall on either side of its 1 second: 0.9, then 1.1 in total.
TEST_F(ParticleCornTest, TheMagnetTakesOverAfterTheDelayInRealTime) {
  Time::SetTimeScale(0);
  t.StepSeconds(0.9);
  EXPECT_FALSE(Free());
  t.StepSeconds(0.2);
  EXPECT_TRUE(Free());
}

TEST_F(ParticleCornTest, DisablingEarlyKeepsItLimitedAndAnEnableStartsTheDelayAgain) {
  t.StepSeconds(0.6);
  corn->SetEnabled(false);
  EXPECT_FALSE(particles->externalForces.enabled);
  EXPECT_TRUE(particles->limitVelocityOverLifetime.enabled);
  // Long enough to pass the delay if it had gone on counting while the corn was disabled.
  t.StepSeconds(1);
  EXPECT_FALSE(Free());
  corn->SetEnabled(true);
  t.StepSeconds(0.6);
  EXPECT_FALSE(Free()) << "the delay counts from the new enable";
  // 0.6 and 0.5 make 1.1 seconds since the new enable, just past the delay.
  t.StepSeconds(0.5);
  EXPECT_TRUE(Free());
  corn->SetEnabled(false);
  EXPECT_FALSE(Free());
}

TEST_F(DecorationsTest, AWinTextShowsOnlyFromPlayToTheEndOfItsAnimation) {
  GameObject* go = GameObject::Create("WinText");
  auto* animator = go->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>();
  clip->AddScale("", {{0, Vector3::One()}, {0.5f, Vector3{1.2f, 1.2f, 1}}, {1, Vector3::One()}});
  // The event sits on the clip's last key, so the text is told of the end as the animation
  // finishes. The handler looks the component up when it fires, because WinText is added to the
  // object only further down.
  clip->AddEvent(1, "OnCompleteAnim",
                 [](GameObject& o) { o.GetComponent<UserInterface::WinText>()->OnCompleteAnim(); });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("idle", nullptr);
  controller->AddState(UserInterface::WinText::AnimationState, clip);
  animator->runtimeAnimatorController = controller;
  auto* text = go->AddComponent<UserInterface::WinText>();
  t.Step();
  EXPECT_FALSE(go->activeSelf()) << "hidden before its first frame";
  text->Play();
  EXPECT_TRUE(go->activeSelf());
  t.StepSeconds(0.5);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_TRUE(animator->IsInState(UserInterface::WinText::AnimationState));
  // Together with the 0.5 before it, this takes the clock past the event at 1 second.
  t.StepSeconds(0.6);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(DecorationsTest, ATapOnTheHayPlaysItsAnimationAndItsEventThrowsStraws) {
  // The clicks below are in pixels of this size: 270, 480 is its centre, where the camera looks
  // straight at the bale at the origin. The miss at 500, 900 is 230 and 420 pixels away from it.
  Screen::SetSize(540, 960);
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag(Camera::MainCameraTag);
  eye->transform().SetPosition({0, 0, -10});
  eye->AddComponent<Camera>()->orthographicSize = 5;

  t.world().Assets().AddTemplate("Straws", [](GameObject* parent) {
    GameObject* straws = GameObject::Create("Straws", parent);
    straws->transform().SetPosition({0, 1, 0});
    return straws;
  });
  GameObject* bale = GameObject::Create("Hay");
  bale->AddComponent<BoxCollider>();
  auto* animation = bale->AddComponent<Animation>();
  // Off, so that the animation can start only through the tap.
  animation->playAutomatically = false;
  auto clip = std::make_shared<AnimationClip>();
  clip->AddScale("", {{0, Vector3::One()}, {0.2f, Vector3{1.1f, 0.9f, 1}}, {0.4f, Vector3::One()}});
  // The event comes halfway through the 0.4 second clip, so the 0.3 seconds stepped after the tap
  // are enough to reach it.
  clip->AddEvent(0.2f, "CreateParticle",
                 [](GameObject& o) { o.GetComponent<GameLogic::HayClick>()->CreateParticle(); });
  animation->clip = clip;
  auto* hay = bale->AddComponent<GameLogic::HayClick>();
  hay->ParticleLink = t.world().Assets().Load<Template>("Straws");
  t.Step();

  auto& input = t.world().Service<Input>();
  // Press and release get a frame each, so that the button is seen down in one frame and up in the
  // next.
  auto click = [&](Vector2 at) {
    input.PushMouseMove(at);
    input.PushMouseButton(Engine::MouseButton::Left, true);
    t.Step();
    input.PushMouseButton(Engine::MouseButton::Left, false);
    t.Step();
  };
  // The miss goes first, since a hit would leave the animation playing and hide a wrong reaction
  // to it.
  click({500, 900});  // far from the bale
  EXPECT_FALSE(animation->isPlaying());
  click({270, 480});  // the screen centre: the bale
  EXPECT_TRUE(animation->isPlaying());
  t.StepSeconds(0.3);
  // The suffix in the name marks an instance of the template, and the position checked is the one
  // the template's builder sets.
  GameObject* straws = t.world().Find("Straws(Clone)");
  ASSERT_NE(straws, nullptr);
  EXPECT_EQ(straws->transform().position(), Vector3(0, 1, 0));
}

}  // namespace
