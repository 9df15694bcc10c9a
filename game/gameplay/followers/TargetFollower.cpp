/*
 * Each step builds a goal from the target's position and the offset, then narrows it: jump or
 * glide first, then the axis switches, then the tolerance. The order matters, because the last two
 * compare the finished goal with the current position. The result goes through the physics body if
 * there is one, otherwise straight to the transform.
 */
#include "game/gameplay/followers/TargetFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace Helpers::Followers {
using Engine::Vector3;

// The direction turns at an even rate while the length changes linearly. From (2,0,0) to (0,0,4)
// at t = 0.5 the angle is 90 degrees and the length 3, giving about (2.12, 0, 2.12).
Vector3 SlerpPoints(Vector3 from, Vector3 to, float t) {
  t = Engine::Mathf::Clamp01(t);
  float lengthFrom = from.Magnitude(), lengthTo = to.Magnitude();
  // A point at the origin has no direction to turn from, and dividing by its length would fail, so
  // a straight blend is used.
  if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return Vector3::Lerp(from, to, t);
  Vector3 a = from / lengthFrom, b = to / lengthTo;
  // Rounding can push the dot product just past 1, where acos yields NaN.
  float cosAngle = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosAngle);
  Vector3 direction;
  // For nearly parallel directions the sine below approaches zero, so a normalized straight blend
  // replaces the division.
  if (angle < 1e-4f) {
    direction = Vector3::Lerp(a, b, t).Normalized();
  } else {
    float s = std::sin(angle);
    direction = a * (std::sin((1 - t) * angle) / s) + b * (std::sin(t * angle) / s);
  }
  return direction * (lengthFrom + (lengthTo - lengthFrom) * t);
}

void TargetFollower::OnCreate() {
  RotationPreset = transform().rotation();
  // A target set beforehand survives when nothing carries the tag.
  if (Engine::Transform* target = FindTaggedTarget()) targetToFollow = target;
  // A kinematic body without gravity moves only as Step tells it to, so forces do not compete with
  // the following.
  if (auto* body = GetComponent<Engine::Rigidbody>()) {
    body->isKinematic = true;
    body->useGravity = false;
  }
}

void TargetFollower::Step() {
  Engine::Transform* target = targetToFollow.Get();
  if (!target) return;
  Vector3 own = transform().position();
  Vector3 offset = PositionOffset();
  if (followingSpaceType == EFollowingSpace::Relative)
    offset = target->right() * offset.x + target->up() * offset.y + target->forward() * offset.z;
  Vector3 goal = target->position() + offset;
  if (fastTransformEnabled && Vector3::Distance(own, target->position()) > maxDistance)
    goal = target->position() + PositionOffset() * 2;
  else if (smoothFollowing)
    goal = SlerpPoints(own, goal, Engine::Time::deltaTime() * speedMovement);
  if (!followByX) goal.x = own.x;
  if (!followByY) goal.y = own.y;
  if (!followByZ) goal.z = own.z;
  // Within the tolerance of the current coordinate an axis stays put.
  auto settle = [](float current, float next, float epsilon) {
    // The comparison is strict, so an epsilon of 0 never holds an axis back. With 0.1, a move from
    // 5 to 5.05 is dropped and one to 5.2 is taken whole.
    return std::fabs(next - current) < epsilon ? current : next;
  };
  goal = {settle(own.x, goal.x, allowedEpsilon.x), settle(own.y, goal.y, allowedEpsilon.y),
          settle(own.z, goal.z, allowedEpsilon.z)};
  if (auto* body = GetComponent<Engine::Rigidbody>())
    body->MovePosition(goal);
  else
    transform().SetPosition(goal);
}

}  // namespace Helpers::Followers
