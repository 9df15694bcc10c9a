/*
 * Checks where two followers end up after a few steps, with a target found by its "Player" tag or
 * handed over by a call. Each test builds its own world, so no tagged object carries over from one
 * to the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/followers/TargetFollower.h"
#include "game/gameplay/followers/TargetFollowerRotation.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace Engine;
using namespace Helpers::Followers;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

// The result is the target's position plus -30 on x and 20 on z, twice the -15 and 10 that the
// next test expects from a near target. The height stays at the follower's 7.
TEST(FollowersTest, FarTargetMakesTheFollowerJumpToTwiceTheOffsetKeepingItsHeight) {
  Testing::TestWorld t;
  GameObject* player = GameObject::Create("player");
  player->SetTag("Player");
  player->transform().SetPosition({25, 0, 0});
  GameObject* follower = GameObject::Create("camera");
  follower->transform().SetPosition({0, 7, 0});
  follower->AddComponent<TargetFollower>();
  t.Step();
  ExpectNear(follower->transform().position(), {25 - 30, 7, 20});
}

TEST(FollowersTest, WithoutATaggedTargetNothingMovesUntilOneIsSet) {
  Testing::TestWorld t;
  GameObject* other = GameObject::Create("other");
  other->transform().SetPosition({3, 0, 3});
  auto* follower = GameObject::Create("follower")->AddComponent<TargetFollower>();
  // Without smoothing the full offset is reached in a single step, so an exact position can be
  // expected.
  follower->smoothFollowing = false;
  t.Step(5);
  ExpectNear(follower->transform().position(), {0, 0, 0});
  follower->SetTargetToFollow(&other->transform());
  t.Step();
  ExpectNear(follower->transform().position(), Vector3{3, 0, 3} + Vector3{-15, 0, 10});
}

TEST(FollowersTest, RotationFollowerTurnsAtMostItsSpeedPerStep) {
  Testing::TestWorld t;
  GameObject* player = GameObject::Create("player");
  player->SetTag("Player");
  player->transform().SetPosition({10, 0, 0});  // 90 degrees to the right of forward
  GameObject* turret = GameObject::Create("turret");
  auto* body = turret->AddComponent<Rigidbody>();
  // Kinematic, so that forces do not turn the body and any rotation comes from the follower.
  body->isKinematic = true;
  turret->AddComponent<TargetFollowerRotation>();
  Quaternion before = turret->transform().rotation();
  t.Step();
  t.Step();  // the move applies at the next physics step
  float turned = Quaternion::Angle(before, turret->transform().rotation());
  EXPECT_GT(turned, 0.0f);
  // Far below the 90 degrees to the target, so a follower that snapped round at once would fail
  // here.
  EXPECT_LE(turned, 2.0f + 1e-3f);  // two frames at most: one degree per call
}

}  // namespace
