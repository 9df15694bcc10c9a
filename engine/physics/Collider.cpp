/*
 * Keeps the world's list of enabled colliders and answers ray and point queries for the two box
 * shapes. For rays, both shapes turn their fields into a centre and half extents and share one
 * slab test, done in the object's local space where the box lies along the axes. Point tests map
 * the point into that same space first.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/math/TransformMatrix.h"

namespace Engine {

// The list holds plain pointers, and the search keeps a collider from being listed twice.
void Collider::OnEnable() {
  auto& colliders = gameObject().world().Service<PhysicsWorld>().colliders;
  if (std::find(colliders.begin(), colliders.end(), this) == colliders.end()) colliders.push_back(this);
}

// Takes this pointer out of the list, and does nothing if it is not there.
void Collider::OnDisable() { std::erase(gameObject().world().Service<PhysicsWorld>().colliders, this); }

std::optional<RaycastHit> Collider::RaycastLocalBox(const Ray& ray, float maxDistance, Vector3 center,
                                                    Vector3 extents) {
  Matrix4 world = LocalToWorldMatrix(transform());
  Matrix4 toLocal = Mat4::Inverse(world);
  Vector3 origin = Mat4::MultiplyPoint3x4(toLocal, ray.origin) - center;
  // The direction is not normalised again, since that would change t. So t is a world distance
  // only when ray.direction has length 1.
  Vector3 direction = Mat4::MultiplyVector(toLocal, ray.direction);
  // Slabs: the parameter t is shared by the local and the world ray (an affine map keeps it).
  float tMin = 0, tMax = 1e30f;
  // Stays -1 when the ray starts inside the box: no entry lies past t = 0, so the distance is 0
  // and no face picks the normal.
  int axisHit = -1;
  float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
  float e[3] = {extents.x, extents.y, extents.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces cannot be divided by d; it misses unless it starts
    // between them.
    if (std::fabs(d[axis]) < 1e-9f) {
      if (std::fabs(o[axis]) > e[axis]) return std::nullopt;
      continue;
    }
    // With e = 0.5, o = 5 and d = -1 this gives t0 = 5.5 and t1 = 4.5; the swap makes t0 the
    // entry.
    float t0 = (-e[axis] - o[axis]) / d[axis], t1 = (e[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tMin) {
      tMin = t0;
      axisHit = axis;
    }
    tMax = std::min(tMax, t1);
    // Also rejects a box behind the ray, whose negative exit falls below the starting tMin of 0.
    if (tMin > tMax) return std::nullopt;
  }
  if (tMin > maxDistance) return std::nullopt;
  RaycastHit hit;
  hit.collider = this;
  hit.distance = tMin;
  hit.point = ray.GetPoint(tMin);
  Vector3 localNormal;
  // The normal faces against the ray: moving towards +x it enters by the -x face.
  if (axisHit == 0) localNormal = {d[0] > 0 ? -1.0f : 1.0f, 0, 0};
  if (axisHit == 1) localNormal = {0, d[1] > 0 ? -1.0f : 1.0f, 0};
  if (axisHit == 2) localNormal = {0, 0, d[2] > 0 ? -1.0f : 1.0f};
  hit.normal = (transform().rotation() * localNormal).Normalized();
  return hit;
}

namespace {

// The point (x, y) at the object's depth, in the object's local space.
Vector3 LocalPoint2D(const Transform& transform, Vector2 point) {
  return Mat4::MultiplyPoint3x4(WorldToLocalMatrix(transform), {point.x, point.y, transform.position().z});
}

}  // namespace

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
  return RaycastLocalBox(ray, maxDistance, center, size * 0.5f);
}

bool BoxCollider::OverlapPoint2D(Vector2 point) const {
  Vector3 local = LocalPoint2D(transform(), point) - center;
  // Points on the edge count as inside, and depth is ignored.
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

std::optional<RaycastHit> BoxCollider2D::Raycast(const Ray& ray, float maxDistance) {
  // A flat rectangle: a thin slab so rays along the view still meet it.
  return RaycastLocalBox(ray, maxDistance, {offset.x, offset.y, 0}, {size.x * 0.5f, size.y * 0.5f, 1e-4f});
}

bool BoxCollider2D::OverlapPoint2D(Vector2 point) const {
  Vector3 local = LocalPoint2D(transform(), point);
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace Engine
