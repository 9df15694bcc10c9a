/*
 * Moves a transform once per physics step, either to a target stored by MovePosition and
 * MoveRotation or by integrating forces, gravity and drag. Requests and forces gather between
 * steps, and Step uses them and then clears them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace Engine {

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(Vector3 value) {
  pendingPosition = false;
  transform().SetPosition(value);
}

void Rigidbody::SetRotation(Quaternion value) {
  pendingRotation = false;
  transform().SetRotation(value);
}

void Rigidbody::MovePosition(Vector3 target) {
  targetPosition = target;
  pendingPosition = true;
}

void Rigidbody::MoveRotation(Quaternion target) {
  targetRotation = target.Normalized();
  pendingRotation = true;
}

void Rigidbody::AddForce(Vector3 force) { accumulatedForce += force; }

void Rigidbody::Step(float seconds, Vector3 gravity) {
  // Returns before clearing anything, so pending moves and forces wait for a step of positive
  // length; the division by seconds below relies on this too.
  if (seconds <= 0) return;
  if (pendingRotation) transform().SetRotation(targetRotation);
  if (pendingPosition) {
    Vector3 from = transform().position();
    transform().SetPosition(targetPosition);
    // Going from x = 1 to x = 3 in 0.02 s gives a velocity of 100. A dynamic body keeps the
    // velocity it had.
    if (isKinematic) velocity = (targetPosition - from) / seconds;
  } else if (!isKinematic) {
    Vector3 acceleration = accumulatedForce / std::max(mass, 1e-6f) + (useGravity ? gravity : Vector3::Zero());
    velocity += acceleration * seconds;
    // The divisor is at least 1, so strong drag slows the body but cannot reverse it: drag 1 over
    // 0.5 s keeps 1 / 1.5, about 0.67.
    velocity *= 1.0f / (1.0f + std::max(0.0f, drag) * seconds);
    transform().SetPosition(transform().position() + velocity * seconds);
  } else {
    velocity = Vector3::Zero();
  }
  pendingPosition = pendingRotation = false;
  // Forces are dropped even when a pending move or a kinematic body left them unused.
  accumulatedForce = Vector3::Zero();
}

void Rigidbody::OnEnable() {
  auto& bodies = gameObject().world().Service<PhysicsWorld>().bodies;
  if (std::find(bodies.begin(), bodies.end(), this) == bodies.end()) bodies.push_back(this);
}

void Rigidbody::OnDisable() { std::erase(gameObject().world().Service<PhysicsWorld>().bodies, this); }

}  // namespace Engine
