#pragma once
// Presses on world objects: when the primary pointer (the first finger or the left mouse button)
// goes down, the nearest enabled collider under it, seen through the main camera, gets
// OnMouseDown on every component of its object that implements IMouseDownHandler. Routed right
// after the frame's input is applied, before the frame's updates. A per-world service, made by
// the first component that wants presses (MouseEvents::Current()).
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"

namespace Engine {

class World;

class IMouseDownHandler {
 public:
  virtual ~IMouseDownHandler() = default;
  virtual void OnMouseDown() = 0;
};

class MouseEvents {
 public:
  explicit MouseEvents(World& world);
  ~MouseEvents();
  MouseEvents(const MouseEvents&) = delete;
  MouseEvents& operator=(const MouseEvents&) = delete;

  static MouseEvents& Current();

  // One frame's presses (what the input hook hands it).
  void Dispatch(const std::vector<PointerSample>& samples);

 private:
  void Press(Vector2 screenPosition);
  World& world;
  SubscriptionId hook = 0;
};

}  // namespace Engine
