// The field's decorations in the game scene: the hay bale where the player sees it, wobbling and
// throwing straws when clicked; the corn that bursts from the mower on a win and is let go to the
// mower's magnet after its delay.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/decorations/HayClick.h"
#include "game/gameplay/decorations/ParticleCorn.h"
#include "tests/support/GameFixture.h"

namespace {

using GameLogic::LevelLogic::Enums::Direction;

// The object whose name starts so (a clone's name has a suffix) carrying a particle system,
// active or not.
Engine::GameObject* Named(const char* name) {
  // The true includes inactive objects, which the corn needs because it is switched off until a
  // win. The first match is returned, or null when there is none.
  for (auto* system : Engine::FindObjectsOfType<Engine::ParticleSystem>(true))
    if (system->gameObject().GetName().starts_with(name)) return &system->gameObject();
  return nullptr;
}

// The level is one row: the start and two grass cells to its right, so a single swipe to the right
// mows everything and wins.
class FieldDecorationsTest : public ::testing::Test {
 protected:
  FieldDecorationsTest() : fixture("level\t1\r\nS\t1\t1\r\n") {
    fixture.StartGameScene();
    t().Step(3);
  }
  Testing::TestWorld& t() { return fixture.test(); }

  Testing::GameFixture fixture;
};

TEST_F(FieldDecorationsTest, TheHayBaleIsOnScreenAndAClickWobblesItAndThrowsStraws) {
  auto* hay = Engine::FindObjectOfType<GameLogic::HayClick>();
  ASSERT_NE(hay, nullptr);
  ASSERT_NE(hay->GetComponent<Engine::BoxCollider>(), nullptr);
  // The result holds the screen position in x and y and the depth in z. A point behind the camera
  // can still land within the screen's width and height, so the depth is checked as well. The
  // click below uses the same point.
  Engine::Vector3 onScreen = Engine::Camera::main()->WorldToScreenPoint(hay->transform().position());
  EXPECT_GT(onScreen.x, 0);
  EXPECT_LT(onScreen.x, static_cast<float>(Engine::Screen::width()));
  EXPECT_GT(onScreen.y, 0);
  EXPECT_LT(onScreen.y, static_cast<float>(Engine::Screen::height()));
  EXPECT_GT(onScreen.z, 0) << "in front of the camera";

  auto& input = t().world().Service<Engine::Input>();
  input.PushMouseMove({onScreen.x, onScreen.y});
  input.PushMouseButton(Engine::MouseButton::Left, true);
  // Press and release go into separate frames, so the button is seen held before it is let go.
  t().Step();
  input.PushMouseButton(Engine::MouseButton::Left, false);
  t().Step();
  EXPECT_TRUE(hay->GetComponent<Engine::Animation>()->isPlaying());
  t().StepSeconds(0.2);
  Engine::GameObject* straws = Named("Straws");
  ASSERT_NE(straws, nullptr) << "the wobble throws straws";
  EXPECT_GT(straws->GetComponent<Engine::ParticleSystem>()->particleCount(), 0);
  EXPECT_LT((straws->transform().position() - hay->transform().position()).Magnitude(), 1.0f);
  t().StepSeconds(2);
  // The search covers inactive objects too, so null means the straws were removed, not merely
  // switched off.
  EXPECT_EQ(Named("Straws"), nullptr) << "they go once they have fallen";
}

TEST_F(FieldDecorationsTest, AWinBurstsCornFromTheMowerThatTheMagnetTakesAfterItsDelay) {
  Engine::GameObject* corn = Named("Corn");
  ASSERT_NE(corn, nullptr);
  EXPECT_FALSE(corn->activeSelf()) << "nothing before a win";
  auto* game = Engine::FindObjectOfType<GameLogic::GameController>();
  ASSERT_NE(game->Player()->GetComponent<Engine::ParticleForceField>(), nullptr) << "the mower is the magnet";

  ::Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(Direction::Right);
  // The mower has to finish its run before the win, so the corn gets up to 200 steps to be
  // switched on.
  ASSERT_TRUE(t().StepUntil([&] { return corn->activeSelf(); }, 200));
  auto* kernels = corn->GetComponent<Engine::ParticleSystem>();
  t().Step();
  EXPECT_GT(kernels->particleCount(), 0);
  EXPECT_LT((corn->transform().position() - game->Player()->transform().position()).Magnitude(), 1.0f);
  // Until the delay is over the kernels ignore the mower's force field and fly freely.
  EXPECT_FALSE(kernels->externalForces.enabled);
  float delay = corn->GetComponent<GameLogic::ParticleCorn>()->timeBeforeMagnet;
  // The delay is read from the component, so retuning it does not break the test; the extra 0.1
  // seconds carries the clock clearly past it.
  t().StepSeconds(delay + 0.1);
  EXPECT_TRUE(kernels->externalForces.enabled);
  EXPECT_FALSE(kernels->limitVelocityOverLifetime.enabled);
}

}  // namespace
