#include "game/gameplay/followers/TargetFollowerRotation.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace Helpers::Followers {
using Engine::Quaternion;

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Quaternion::Angle(from, to);
  if (angle <= maxDegrees || angle == 0) return to;
  return Quaternion::Slerp(from, to, maxDegrees / angle);
}

void TargetFollowerRotation::OnCreate() {
  if (Engine::GameObject* target = Engine::World::Current().FindWithTag(targetTag)) targetToFollow = &target->transform();
  body = GetComponent<Engine::Rigidbody>();
}

void TargetFollowerRotation::OnUpdate() {
  if (updateFuction == EUpdateFunction::EachFrame) Step();
}
void TargetFollowerRotation::OnPhysicsStep() {
  if (updateFuction == EUpdateFunction::EachPhysicsStep) Step();
}
void TargetFollowerRotation::OnLateUpdate() {
  if (updateFuction == EUpdateFunction::AfterEachFrame) Step();
}

void TargetFollowerRotation::Step() {
  if (!targetToFollow || !body || speedRotation == 0) return;
  directionToTarget = (targetToFollow->position() - body->position()).Normalized();
  Quaternion goal = Quaternion::LookRotation(directionToTarget, Engine::Vector3::Up()) * Quaternion::Euler(RotationOffset());
  body->MoveRotation(smoothRotation ? RotateTowards(body->rotation(), goal, speedRotation) : goal);
}

}  // namespace Helpers::Followers
