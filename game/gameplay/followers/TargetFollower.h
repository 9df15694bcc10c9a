#pragma once
// Follows the object tagged targetTag at an offset, smoothly or by jumping when it is far,
// through its own physics body when it has one.
#include <string>

#include "engine/core/Math.h"
#include "game/gameplay/followers/HookedFollower.h"

namespace Helpers::Followers {

class TargetFollower : public HookedFollower {
 public:
  EFollowingSpace followingSpaceType = EFollowingSpace::Absolute;
  bool followByX = true, followByY = false, followByZ = true;
  Engine::Vector3 allowedEpsilon;
  Engine::Vector3 mainOffsetValue{-15, 30, 10};
  Engine::Vector3 additionalOffsetValue;
  bool smoothFollowing = true;
  float speedMovement = 3;
  bool fastTransformEnabled = true;
  float maxDistance = 20;
  Engine::Quaternion RotationPreset;

  Engine::Transform* TargetToFollow() const { return targetToFollow.Get(); }
  void SetTargetToFollow(Engine::Transform* value) { targetToFollow = value; }
  Engine::Vector3 MainPositionOffset() const { return mainOffsetValue; }
  Engine::Vector3 PositionOffset() const { return mainOffsetValue + additionalOffsetValue; }
  void UpdateMainOffset(Engine::Vector3 v) {
    mainOffsetValue = v;
    additionalOffsetValue = {};
  }
  void AddToOffset(Engine::Vector3 v) { additionalOffsetValue += v; }

  void Step() override;

 protected:
  void OnCreate() override;

 private:
  Engine::Ref<Engine::Transform> targetToFollow;
};

// Spherical interpolation between two points seen as vectors from the origin.
Engine::Vector3 SlerpPoints(Engine::Vector3 from, Engine::Vector3 to, float t);

}  // namespace Helpers::Followers
