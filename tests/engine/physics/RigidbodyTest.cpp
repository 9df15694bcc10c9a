/*
 * Checks when a requested move takes effect, how gravity acts on different bodies, and which
 * collider a ray or a point finds. Each test makes its world before its game objects. The first
 * two tests then advance it in steps of 0.02 seconds, while the queries run right after the
 * objects are placed, with no step between.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Calls MovePosition / MoveRotation from its physics step, as followers do.
class Mover : public Component {
 public:
  Rigidbody* body = nullptr;
  Vector3 goal;
  Vector3 seenInStep;

 protected:
  void OnPhysicsStep() override {
    // Read before the move is requested, to show where the body stands while the hooks run.
    seenInStep = transform().position();
    body->MovePosition(goal);
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
  }
};

TEST(RigidbodyTest, MovesTakeEffectInThePhysicsStepAfterOnPhysicsStep) {
  Testing::TestWorld t;
  auto* go = GameObject::Create("follower");
  auto* body = go->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  body->MovePosition({1, 0, 0});
  EXPECT_EQ(body->position(), Vector3::Zero());  // nothing until a physics step
  auto* mover = go->AddComponent<Mover>();
  mover->body = body;
  // This goal replaces the (1, 0, 0) asked for earlier, which was still pending.
  mover->goal = {5, 0, 0};
  t.Step(1, 0.02);
  EXPECT_EQ(mover->seenInStep, Vector3::Zero());  // the step's own move comes after its hooks
  EXPECT_EQ(body->position(), Vector3(5, 0, 0));
  EXPECT_TRUE(body->rotation() == Quaternion::Euler(0, 90, 0));
  // The kinematic body gets its velocity from the move: 5 units in 0.02 seconds is 250.
  EXPECT_NEAR(body->velocity.x, 5 / 0.02f, 1e-2);
  EXPECT_FALSE(body->HasPendingMove());
}

TEST(RigidbodyTest, DynamicBodyFallsUnderGravityAndKinematicDoesNot) {
  Testing::TestWorld t;
  auto* falling = GameObject::Create("falling")->AddComponent<Rigidbody>();
  auto* kinematic = GameObject::Create("kinematic")->AddComponent<Rigidbody>();
  kinematic->isKinematic = true;
  auto* floating = GameObject::Create("floating")->AddComponent<Rigidbody>();
  floating->useGravity = false;
  t.StepSeconds(1, 0.02);
  // Half of 9.81 is 4.905 for one second. Fifty steps add an error of about 0.1, which the
  // tolerance covers.
  EXPECT_NEAR(falling->position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_EQ(kinematic->position(), Vector3::Zero());
  EXPECT_EQ(floating->position(), Vector3::Zero());
}

TEST(PhysicsTest, RaycastFindsTheNearestColliderAndOverlapPointTheFlatOnes) {
  Testing::TestWorld t;
  auto* near = GameObject::Create("near");
  near->transform().SetPosition({0, 0, 5});
  near->AddComponent<BoxCollider>();
  auto* far = GameObject::Create("far");
  far->transform().SetPosition({0, 0, 9});
  far->transform().SetLocalScale({4, 4, 4});
  far->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(&hit.collider->gameObject(), near);
  // The box is one unit deep around z = 5, so its front face is at 4.5. That is also why the ray
  // limited to 4 below finds nothing.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  // At x = 1.5 the ray passes the near box, which ends at 0.5, and meets the far one, which its
  // scale of 4 widens to 2.
  ASSERT_TRUE(Physics::Raycast(Ray({1.5f, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(&hit.collider->gameObject(), far);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, 0, 1}), hit));

  auto* hay = GameObject::Create("hay");
  hay->transform().SetPosition({10, 10, 0});
  auto* box = hay->AddComponent<BoxCollider2D>();
  // Centred on (10, 10), this spans x from 9 to 11 and y from 9.5 to 10.5.
  box->size = {2, 1};
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 10.4f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({11.1f, 10}), nullptr);
  // The point tested next is the centre of the box, so only the disabled state can explain a miss.
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), nullptr);
}

}  // namespace
