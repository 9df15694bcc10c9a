#pragma once
// What a component implements to receive pointer events from the EventSystem. A component may
// implement any number of them; every active, enabled component of the target object that does
// is called.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine::UI {

using PointerButton = MouseButton;

struct PointerEventData {
  int pointerId = 0;      // fingers by their id; the mouse's left button is 0, right -2, middle -3
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // movement since the previous event of this pointer (drag steps)
  Vector2 pressPosition;  // where the pointer went down
  Vector2 scrollDelta;    // wheel steps (scroll events)
  bool dragging = false;

  PointerButton button() const {
    return pointerId == -2 ? PointerButton::Right : pointerId == -3 ? PointerButton::Middle : PointerButton::Left;
  }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up on the same handler without a drag taken by another object in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// The object that takes a drag is the first, from the one under the pointer upwards, with a drag
// handler.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace Engine::UI
