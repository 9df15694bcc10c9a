#pragma once
// The physics of the world: kinematic and simple dynamic bodies (no contacts) advanced once per
// fixed step, and ray and point queries against colliders. Static facades read the current world.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/math/Ray.h"

namespace Engine {

class World;
class Rigidbody;
class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

// Per-world service: the enabled bodies and colliders, stepped after every OnPhysicsStep.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vector3 gravity{0, -9.81f, 0};
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;

  void Step(float seconds);
  // The nearest enabled collider the ray meets within maxDistance.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
  // Every enabled collider whose shape holds the point, nearest the camera (lowest z) first.
  std::vector<Collider*> OverlapPoint2D(Vector2 point) const;

 private:
  World& world;
  SubscriptionId hook = 0;
};

class Physics {
 public:
  static Vector3 gravity();
  static void SetGravity(Vector3 value);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);
};

class Physics2D {
 public:
  // The first collider at the point in the XY plane, or null.
  static Collider* OverlapPoint(Vector2 point);
};

}  // namespace Engine
