// Pulse and rotation decorations: they run while they should and stop with their object.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/tools/RotationWhileVisible.h"
#include "game/foundation/tools/animations/PulseAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;
using Game::Scripts::Tools::Axis;
using Game::Scripts::Tools::RotationWhileVisible;
using Game::Scripts::Tools::Animations::PulseAnimation;

class AnimationsTest : public ::testing::Test {
 protected:
  AnimationsTest() { Log::SetConsoleEnabled(false); }
  // Counts the tweens of the whole manager, not those of one target, so a leftover or doubled
  // tween shows up as well.
  std::size_t Running() { return Tweens::Manager().ActiveCount(); }
  Testing::TestWorld t;
};

// The handlers run when the scope closes on return. By then the scale and both coefficients are
// set, so the pulse takes this scale as its start and not the default one.
PulseAnimation* MakePulse(Vector3 scale) {
  BuildScope scope;
  GameObject* go = GameObject::Create("Pulsing");
  go->transform().SetLocalScale(scale);
  auto* pulse = go->AddComponent<PulseAnimation>();
  pulse->koefEndScale = 1.5f;
  pulse->koefSpeed = 1;
  return pulse;
}

TEST_F(AnimationsTest, PulseBreathesFromItsStartScaleWithoutEnd) {
  PulseAnimation* pulse = MakePulse({2, 2, 2});
  EXPECT_EQ(pulse->StartScale(), Vector3(2, 2, 2));
  Transform& tr = pulse->transform();
  t.StepSeconds(1.0);
  // 2 × 1.5 = 3 at the far end of the breath. The tolerance leaves room for the end of the second
  // not falling exactly on the peak.
  EXPECT_NEAR(tr.localScale().x, 3.0f, 0.08f) << "out to start × koefEndScale in koefSpeed seconds";
  t.StepSeconds(1.0);
  EXPECT_NEAR(tr.localScale().y, 2.0f, 0.08f) << "and back in as long";
  t.StepSeconds(0.5);
  // 2.5 seconds in, the scale is on its way out again, between 2 and 3. A pulse that ran only once
  // would still be at 2.
  EXPECT_GT(tr.localScale().z, 2.3f) << "the next breath has begun";
  t.StepSeconds(20);
  EXPECT_TRUE(Tweens::IsTweening(pulse));
}

TEST_F(AnimationsTest, PulseStopsWhenDisabledAndRestartsFromTheStartScale) {
  PulseAnimation* pulse = MakePulse({1, 1, 1});
  Transform& tr = pulse->transform();
  t.StepSeconds(0.5);
  pulse->SetEnabled(false);
  EXPECT_FALSE(Tweens::IsTweening(pulse));
  // Halfway out the scale lies between 1 and 1.5. It has to be clearly above 1, or the restart
  // check below could not tell a fresh start from a continued one.
  float held = tr.localScale().x;
  EXPECT_GT(held, 1.05f);
  t.StepSeconds(1);
  EXPECT_EQ(tr.localScale().x, held) << "cancelled without completing";
  pulse->SetEnabled(true);
  // One frame moves the scale only a little from 1. A restart from the held value would already be
  // above 1.05 here.
  t.Step();
  EXPECT_LT(tr.localScale().x, 1.05f) << "every enable starts from the scale taken at creation";
  EXPECT_TRUE(Tweens::IsTweening(pulse));
}

TEST_F(AnimationsTest, PulseEndsWithItsObject) {
  PulseAnimation* pulse = MakePulse({1, 1, 1});
  t.StepSeconds(0.3);
  // Makes sure a tween exists beforehand, since the zero at the end would otherwise prove nothing.
  ASSERT_EQ(Running(), 1u);
  Destroy(&pulse->gameObject());
  // Destruction is deferred to the end of a frame, so the tween count is read only after frames
  // have passed.
  t.Step(2);
  EXPECT_EQ(Running(), 0u);
}

// A cube in front of a main camera at the origin looking along +Z.
class RotationTest : public AnimationsTest {
 protected:
  // The base fixture is constructed first, so its world is already there to receive the camera.
  RotationTest() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::MainCameraTag);
    cam->AddComponent<Camera>()->orthographic = false;
  }
  // The renderer is what a camera can see, so the spinner shares an object with one. Axis and
  // speed are set inside the scope, before the creation handlers run.
  RotationWhileVisible* MakeSpinner(Axis axis, Vector3 at = {0, 0, 10}) {
    BuildScope scope;
    GameObject* go = GameObject::Create("Spinner");
    go->transform().SetPosition(at);
    go->AddComponent<ShapeRenderer>();
    auto* spin = go->AddComponent<RotationWhileVisible>();
    spin->axis = axis;
    spin->speed = 4;
    return spin;
  }
};

TEST_F(RotationTest, SpinsAFullTurnPerSpeedSecondsWhileSeen) {
  RotationWhileVisible* spin = MakeSpinner(Axis::Y);
  Transform& tr = spin->transform();
  t.Step(2);  // seen at the end of the first frame; the spin moves from the next
  ASSERT_TRUE(Tweens::IsTweening(&tr));
  // A turn takes 4 seconds, so about a quarter of it is done here. After a full 4 seconds the
  // rotation would be close to identity again and the check would be meaningless.
  t.StepSeconds(1);
  EXPECT_FALSE(tr.localRotation() == Quaternion::Identity());
  EXPECT_NEAR(tr.localEulerAngles().x, 0.0f, 1e-3f) << "only about its own axis";
  // Ten more seconds go well past the end of the first turn, and of the second.
  t.StepSeconds(10);
  EXPECT_TRUE(Tweens::IsTweening(&tr)) << "repeats without end";
}

TEST_F(RotationTest, StopsWhereItIsWhenNoCameraSeesIt) {
  RotationWhileVisible* spin = MakeSpinner(Axis::Z);
  Transform& tr = spin->transform();
  t.StepSeconds(1);
  tr.SetPosition({0, 0, -10});  // behind the camera
  // A single frame is enough to notice that the object has left the view and to cancel the spin.
  t.Step();
  EXPECT_FALSE(Tweens::IsTweening(&tr));
  Quaternion held = tr.localRotation();
  t.StepSeconds(1);
  EXPECT_TRUE(tr.localRotation() == held);
  tr.SetPosition({0, 0, 10});
  t.Step(3);
  EXPECT_TRUE(Tweens::IsTweening(&tr)) << "seen again: spinning again";
  // The manager-wide count would be two if becoming visible again started a spin beside an old
  // one.
  EXPECT_EQ(Running(), 1u) << "one spin, never two";
}

TEST_F(RotationTest, DeactivatingTheObjectStopsTheSpin) {
  RotationWhileVisible* spin = MakeSpinner(Axis::X);
  t.StepSeconds(0.5);
  spin->gameObject().SetActive(false);
  // No frame is stepped in between, so the spin must end within the deactivation itself.
  EXPECT_FALSE(Tweens::IsTweening(&spin->transform()));
}

TEST_F(RotationTest, AnAxisThatIsNotExactlyOneAxisDoesNotRotate) {
  // The axes are bit flags: this tries two bits, no bit and all three. Only a single bit names an
  // axis to turn about.
  for (Axis axis : {Axis::X | Axis::Y, Axis::None, Axis::X | Axis::Y | Axis::Z}) {
    RotationWhileVisible* spin = MakeSpinner(axis);
    t.StepSeconds(0.5);
    EXPECT_TRUE(spin->transform().localRotation() == Quaternion::Identity());
    EXPECT_EQ(Running(), 0u);
    // Removed in each round so that the next round's zero count speaks only for its own spinner.
    Destroy(&spin->gameObject());
    t.Step();
  }
}

}  // namespace
