#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderService.h"

namespace Engine {

void Renderer::OnEnable() {
  World& world = gameObject().world();
  world.Service<RenderRegistry>().renderers.Add(this, registrySlot);
  world.Service<RenderService>();  // visibility is checked at the end of every frame from now on
}

void Renderer::OnDisable() {
  gameObject().world().Service<RenderRegistry>().renderers.Remove(registrySlot);
  SetSeen(false);
}

bool Renderer::WatchesVisibility() const {
  // Rescan only when the object's components changed: most renderers never have a listener.
  const auto& components = gameObject().Components();
  if (components.size() != componentsSeen) {
    componentsSeen = components.size();
    hasListener = false;
    for (const auto& c : components)
      if (c->IsAlive() && dynamic_cast<IVisibilityListener*>(c.get())) hasListener = true;
  }
  return hasListener;
}

void Renderer::SetSeen(bool value) {
  if (seen == value) return;
  seen = value;
  // Copy first: a listener may add or remove components.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : gameObject().Components())
    if (c->IsAlive() && dynamic_cast<IVisibilityListener*>(c.get())) listeners.emplace_back(c.get());
  for (const auto& ref : listeners) {
    Component* c = ref.Get();
    if (!c) continue;
    auto* listener = dynamic_cast<IVisibilityListener*>(c);
    gameObject().world().Guard(c, value ? "OnBecameVisible" : "OnBecameInvisible",
                               [&] { value ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
  }
}

Bounds TransformBounds(const Matrix4& world, Vector3 localCenter, Vector3 localExtents) {
  Vector3 center = Mat4::MultiplyPoint3x4(world, localCenter);
  // Each world half extent is the sum of the absolute projections of the local axes.
  Vector3 ax = Mat4::MultiplyVector(world, {localExtents.x, 0, 0});
  Vector3 ay = Mat4::MultiplyVector(world, {0, localExtents.y, 0});
  Vector3 az = Mat4::MultiplyVector(world, {0, 0, localExtents.z});
  Vector3 extents{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                  std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                  std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  return {center, extents};
}

}  // namespace Engine
