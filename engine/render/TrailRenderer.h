#pragma once
// TrailRenderer: the path its object has travelled over the last `time` seconds of game time, as
// a strip `width` wide fading from startColor at the object to endColor at the tail. A point is
// kept once per frame (after every update) when the object has moved at least minVertexDistance
// from the last kept one; the drawn strip always reaches on to the object itself.
// Clear() forgets the path (a teleport draws no streak); switching emitting off stops recording
// while the old points still run out their time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class TrailRenderer : public Component {
 public:
  float time = 5;
  float minVertexDistance = 0.1f;
  float width = 0.2f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  bool emitting = true;
  int sortingOrder = 0;

  void Clear() { points.clear(); }
  int positionCount() const { return static_cast<int>(points.size()); }
  Vector3 GetPosition(int index) const { return points.at(static_cast<std::size_t>(index)).position; }
  // Keeps the object's position at game time now if it has moved far enough; drops old points.
  void Record(double now);

  void CollectStrip(std::vector<TrailStrip>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  EnabledList<TrailRenderer>::Slot registrySlot;  // its place in the world's RenderRegistry
  struct Point {
    Vector3 position;
    double time;
  };
  std::vector<Point> points;  // oldest first
};

}  // namespace Engine
