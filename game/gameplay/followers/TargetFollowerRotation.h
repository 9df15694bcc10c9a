#pragma once
// Turns its physics body towards the object tagged targetTag, at most speedRotation degrees per step.
#include <string>

#include "engine/core/Math.h"
#include "game/gameplay/followers/HookedFollower.h"

namespace Engine {
class Rigidbody;
}

namespace Helpers::Followers {

class TargetFollowerRotation : public HookedFollower {
 public:
  Engine::Ref<Engine::Transform> targetToFollow;
  Engine::Vector3 mainOffsetValue;
  Engine::Vector3 additionalOffsetValue;
  bool smoothRotation = true;
  float speedRotation = 1;
  Engine::Vector3 directionToTarget;

  Engine::Vector3 RotationOffset() const { return mainOffsetValue + additionalOffsetValue; }
  void UpdateOffset(Engine::Vector3 v) {
    mainOffsetValue = v;
    additionalOffsetValue = {};
  }
  void AddToOffset(Engine::Vector3 v) { additionalOffsetValue += v; }
  void Step() override;

 protected:
  void OnCreate() override;

 private:
  Engine::Ref<Engine::Rigidbody> body;
};

// Turns from towards to by at most maxDegrees.
Engine::Quaternion RotateTowards(Engine::Quaternion from, Engine::Quaternion to, float maxDegrees);

}  // namespace Helpers::Followers
