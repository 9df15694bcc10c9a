/*
 * Steps the listed bodies once per PhysicsStep phase and searches the listed colliders for rays
 * and points. Rigidbody and Collider add and remove themselves in the two lists as they are
 * enabled and disabled. The static facades forward to the current world's PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(World& owner) : world(owner) {
  hook =
      world.AddPhaseHook(FramePhase::PhysicsStep, [this] { Step(static_cast<float>(world.GetTime().fixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() { world.RemovePhaseHook(FramePhase::PhysicsStep, hook); }

void PhysicsWorld::Step(float seconds) {
  // A body's step may run game code (none today), so walk a copy.
  std::vector<Ref<Rigidbody>> live(bodies.begin(), bodies.end());
  // A body destroyed during the walk is skipped, since its Ref no longer yields a pointer.
  for (const auto& body : live)
    if (Rigidbody* b = body.Get()) b->Step(seconds, gravity);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) const {
  std::optional<RaycastHit> best;
  for (Collider* collider : colliders) {
    if (!collider->IsActiveAndEnabled()) continue;
    // The best distance so far becomes the new limit: after a hit at 4, a box first met at 6
    // reports nothing. On an exact tie the collider listed earlier stays.
    auto hit = collider->Raycast(ray, best ? best->distance : maxDistance);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

std::vector<Collider*> PhysicsWorld::OverlapPoint2D(Vector2 point) const {
  std::vector<Collider*> found;
  for (Collider* collider : colliders)
    if (collider->IsActiveAndEnabled() && collider->OverlapPoint2D(point)) found.push_back(collider);
  // The stable sort keeps colliders of equal z in list order, so OverlapPoint picks the same one
  // while the list is unchanged.
  std::stable_sort(found.begin(), found.end(),
                   [](Collider* a, Collider* b) { return a->transform().position().z < b->transform().position().z; });
  return found;
}

Vector3 Physics::gravity() { return World::Current().Service<PhysicsWorld>().gravity; }
void Physics::SetGravity(Vector3 value) { World::Current().Service<PhysicsWorld>().gravity = value; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  auto found = World::Current().Service<PhysicsWorld>().Raycast(ray, maxDistance);
  // On a miss the caller's hit keeps its old contents.
  if (found) hit = *found;
  return found.has_value();
}

Collider* Physics2D::OverlapPoint(Vector2 point) {
  auto found = World::Current().Service<PhysicsWorld>().OverlapPoint2D(point);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
