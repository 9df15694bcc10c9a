/*
 * Rebuilds the world lists of a frame from the registry, using the main camera's view to cull
 * renderers before they add their items.
 */
#include "engine/render/WorldCollector.h"

#include "engine/core/World.h"
#include "engine/math/TransformMatrix.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

void WorldCollector::Collect(World& world, RenderFrame& frame) {
  // Cleared before the camera check, so a frame reused without a camera holds no items from an
  // earlier snapshot.
  frame.items.clear();
  frame.particles.clear();
  frame.trails.clear();
  Camera* camera = Camera::MainOf(world);
  frame.hasCamera = camera != nullptr;
  // frame.camera keeps its previous value here, so readers must check hasCamera first.
  if (!camera) return;
  frame.camera = camera->View();
  float aspect = camera->aspect();
  const RenderRegistry& registry = world.Service<RenderRegistry>();
  const SortingLayerList& layers = world.Service<SortingLayerList>();
  const WorldMatrixScope sameMatrices;  // nothing moves while the snapshot is taken
  for (const Renderer* renderer : registry.renderers) {
    if (!renderer->IsActiveAndEnabled()) continue;
    Bounds box = renderer->bounds();
    // Tested on the bounds alone, before Collect, so a culled renderer adds nothing.
    if (!CanSee(frame.camera, aspect, box.center, box.extents)) continue;
    renderer->Collect(frame.items, SortKey(layers.IndexOf(renderer->sortingLayerName), renderer->sortingOrder));
  }
  // Particles and trails skip the view test; being active and enabled is enough.
  for (const ParticleSystem* system : registry.particleSystems)
    if (system->IsActiveAndEnabled()) system->CollectParticles(frame.particles);
  for (const TrailRenderer* trail : registry.trails)
    if (trail->IsActiveAndEnabled()) trail->CollectStrip(frame.trails);
}

}  // namespace Engine
