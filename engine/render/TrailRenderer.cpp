/*
 * Keeps a time-ordered list of an object's positions and turns it into a strip to draw. Enabling
 * lists the component in the world's registry; each late update then drops expired points and may
 * add one, and CollectStrip only reads them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

void TrailRenderer::Record(double now) {
  std::erase_if(points, [&](const Point& p) { return now - p.time > static_cast<double>(time); });
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance)
    points.push_back({here, now});
}

void TrailRenderer::OnLateUpdate() { Record(gameObject().world().GetTime().gameTime); }

void TrailRenderer::OnEnable() { gameObject().world().Service<RenderRegistry>().trails.Add(this, registrySlot); }

void TrailRenderer::OnDisable() {
  gameObject().world().Service<RenderRegistry>().trails.Remove(registrySlot);
  // Without this, enabling again elsewhere could draw a streak from the old place.
  points.clear();
}

void TrailRenderer::CollectStrip(std::vector<TrailStrip>& out) const {
  if (points.empty()) return;
  TrailStrip strip;
  strip.points.reserve(points.size() + 1);
  for (const Point& p : points) strip.points.push_back(p.position);
  // The strip reaches the object even between kept points.
  Vector3 head = transform().position();
  // Added to the output only, so Record still measures its spacing from the last kept point.
  if (emitting && head != points.back().position) strip.points.push_back(head);
  if (strip.points.size() < 2) return;
  strip.width = width;
  strip.startColor = startColor;
  strip.endColor = endColor;
  strip.sortOrder = sortingOrder;
  out.push_back(std::move(strip));
}

}  // namespace Engine
