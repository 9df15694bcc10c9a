#pragma once
// Colliders: shapes that ray and point queries (pointer hits on world objects) can find.
// BoxCollider is a box around its object's local centre; BoxCollider2D a rectangle in the
// object's XY plane.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Collider : public Component {
 public:
  // Where the ray first meets the shape, within maxDistance.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
  virtual bool OverlapPoint2D(Vector2 point) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A ray against the local box (centre, half extents) under the object's transform.
  std::optional<RaycastHit> RaycastLocalBox(const Ray& ray, float maxDistance, Vector3 center, Vector3 extents);
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::One();
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
  bool OverlapPoint2D(Vector2 point) const override;
};

class BoxCollider2D : public Collider {
 public:
  Vector2 offset;
  Vector2 size = Vector2::One();
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
  bool OverlapPoint2D(Vector2 point) const override;
};

}  // namespace Engine
