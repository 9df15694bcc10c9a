#pragma once
// EventSystem: routes this frame's pointer changes (from Input) to UI objects, right after Input
// has advanced at the start of the frame.
//
// For each pointer: on down, the top-most graphic under it (canvas sort order, then hierarchy
// order, later siblings on top; fully transparent graphics count, so an invisible full-screen
// image catches everything that lands on nothing else) decides the targets — the first object
// from there upwards with a down handler (or else a click handler) takes down/up/click, the first
// with a drag handler takes the drag. Moves within one frame are merged into one drag step whose
// delta is the frame's movement. A drag begins once the pointer has moved pixelDragThreshold
// pixels from where it went down; if another object than the pressed one takes it, the pressed
// one gets its up at once and no click. On up, the pressed object gets up, and a click when the
// pointer is still over it. Groups that do not block raycasts let pointers through; inactive
// objects and disabled components receive nothing.
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Engine::UI {

class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();

  int pixelDragThreshold = 10;

  // The object of the top-most graphic a pointer at this position would land on, or null.
  GameObject* RaycastTop(Vector2 screenPosition) const;
  // A click of the primary pointer on `target` from code (a key pressing the focused widget): its
  // click handlers run as they would for a real click at its centre.
  void Click(GameObject* target);
  // One frame's routing: pointer samples in order, then the wheel and the hover at the mouse.
  void Process(const std::vector<PointerSample>& samples, Vector2 scrollDelta, bool mousePresent,
               Vector2 mousePosition);

 private:
  struct Pointer {
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pressTarget;
    Ref<GameObject> dragTarget;
    Vector2 pressPosition, position, lastPosition;
  };

  void Press(int id, Pointer& p, Vector2 position);
  void Step(int id, Pointer& p);
  void Release(int id, Pointer& p, bool allowClick);
  void Hover(Vector2 mousePosition);
  void Scroll(Vector2 mousePosition, Vector2 delta);
  PointerEventData Data(int id, const Pointer& p, Vector2 delta) const;

  World& world;
  SubscriptionId hook = 0;
  std::map<int, Pointer> pointers;
  Ref<GameObject> hovered;
};

}  // namespace Engine::UI
