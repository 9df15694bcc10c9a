#pragma once
// Rigidbody: lets the physics step move an object. A kinematic body moves only where
// MovePosition / MoveRotation send it; those take effect in the next physics step (after every
// OnPhysicsStep of that step), the last call of a step winning. A dynamic body also falls under
// gravity (useGravity) and coasts with its velocity, slowed by drag; there are no contacts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;  // share of the velocity lost per second
  Vector3 velocity;

  Vector3 position() const;
  Quaternion rotation() const;
  // Immediate moves (a teleport), dropping any pending MovePosition / MoveRotation.
  void SetPosition(Vector3 value);
  void SetRotation(Quaternion value);
  void MovePosition(Vector3 target);
  void MoveRotation(Quaternion target);
  void AddForce(Vector3 force);  // a push over the next step (mass-scaled)

  bool HasPendingMove() const { return pendingPosition || pendingRotation; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Step(float seconds, Vector3 gravity);
  Vector3 targetPosition;
  Quaternion targetRotation;
  Vector3 accumulatedForce;
  bool pendingPosition = false;
  bool pendingRotation = false;
};

}  // namespace Engine
