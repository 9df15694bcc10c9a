/*
 * Each step aims from the body's position to the target's, adds the offset as a further rotation
 * in the aimed frame, and hands the result to the body. Without a target or a body nothing turns.
 */
#include "game/gameplay/followers/TargetFollowerRotation.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace Helpers::Followers {
using Engine::Quaternion;

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Quaternion::Angle(from, to);
  // The zero test keeps the division below defined even for a negative limit. With 90 degrees to
  // go and a limit of 30, the factor is 1/3.
  if (angle <= maxDegrees || angle == 0) return to;
  return Quaternion::Slerp(from, to, maxDegrees / angle);
}

void TargetFollowerRotation::OnCreate() {
  if (Engine::Transform* target = FindTaggedTarget()) targetToFollow = target;
  body = GetComponent<Engine::Rigidbody>();
}

void TargetFollowerRotation::Step() {
  // A speed of 0 stops the turning even when smoothRotation is off.
  if (!targetToFollow || !body || speedRotation == 0) return;
  directionToTarget = (targetToFollow->position() - body->position()).Normalized();
  Quaternion goal =
      Quaternion::LookRotation(directionToTarget, Engine::Vector3::Up()) * Quaternion::Euler(RotationOffset());
  body->MoveRotation(smoothRotation ? RotateTowards(body->rotation(), goal, speedRotation) : goal);
}

}  // namespace Helpers::Followers
