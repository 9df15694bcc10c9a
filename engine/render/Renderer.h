#pragma once
// Renderer: the base of everything that puts shapes into the world part of the render snapshot.
// Switching the component off hides it. Draw order is its sorting layer, then sortingOrder, then
// distance (far first). Components on the same object that implement IVisibilityListener hear
// when any camera starts or stops seeing it (checked once per frame, after the frame's work).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class IVisibilityListener {
 public:
  virtual ~IVisibilityListener() = default;
  virtual void OnBecameVisible() = 0;
  virtual void OnBecameInvisible() = 0;
};

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis
};

class Renderer : public Component {
 public:
  Color color = Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Whether a camera saw it at the last check. Only renderers whose object has an
  // IVisibilityListener are checked: nothing else needs to know, and the check costs a world
  // transform per renderer per frame.
  bool isVisible() const { return seen; }
  bool WatchesVisibility() const;
  // Its world-space box.
  virtual Bounds bounds() const = 0;
  // Appends what it draws; nothing when it has nothing to show.
  virtual void Collect(std::vector<WorldItem>& items, int sortKey) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EnabledList<Renderer>::Slot registrySlot;  // its place in the world's RenderRegistry
  friend class RenderService;
  void SetSeen(bool value);
  bool seen = false;
  mutable bool hasListener = false;
  mutable std::size_t componentsSeen = 0;  // the object's component count at the last scan
};

// The world box of a local box (centre, half extents) under a matrix.
Bounds TransformBounds(const Matrix4& world, Vector3 localCenter, Vector3 localExtents);

}  // namespace Engine
