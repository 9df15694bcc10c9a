/*
 * Turns drags and wheel steps into changes of the content's anchoredPosition. Both handlers end in
 * ScrollBy, which takes screen pixels, drops the axes that are switched off, clamps the rest and
 * converts to the layout units of the content's parent. Without content nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine::UI {

float ClampScroll(float contentMin, float contentSize, float viewMin, float viewSize, float move) {
  if (contentSize <= viewSize) return 0;
  float lowest = viewMin + viewSize - contentSize;  // content's far edge at the viewport's far edge
  // Content 300 long in a view from 0 to 100 may start between -200 and 0. From -150, a move of
  // -80 stops at -200, so -50 is returned.
  float target = Mathf::Clamp(contentMin + move, lowest, viewMin);
  return target - contentMin;
}

GameObject* ScrollRect::ViewportObject() const {
  RectTransform* view = viewport.Get();
  return view ? &view->gameObject() : &gameObject();
}

void ScrollRect::ScrollBy(Vector2 pixels) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  Vector2 move{horizontal ? pixels.x : 0, vertical ? pixels.y : 0};
  if (movementType == MovementType::Clamped) {
    Rect c = moved->ScreenRect();
    RectTransform* view = viewport.Get() ? viewport.Get() : GetComponent<RectTransform>();
    // With no view rectangle the content is measured against itself, so clamped movement gives 0.
    Rect v = view ? view->ScreenRect() : c;
    move = {ClampScroll(c.x, c.width, v.x, v.width, move.x), ClampScroll(c.y, c.height, v.y, v.height, move.y)};
  }
  Vector2 scale = moved->ParentSpace().scale;
  // An axis whose scale is almost zero is skipped, as dividing by it would throw the content far
  // away.
  if (std::fabs(scale.x) > 1e-6f) moved->anchoredPosition.x += move.x / scale.x;
  if (std::fabs(scale.y) > 1e-6f) moved->anchoredPosition.y += move.y / scale.y;
}

// A drag begun with another button clears the flag, so OnDrag ignores it.
void ScrollRect::OnBeginDrag(const PointerEventData& data) { dragging = data.button() == PointerButton::Left; }

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (dragging && data.button() == PointerButton::Left) ScrollBy(data.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (data.button() == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  // Wheel up shows what lies above, so the content moves down; a wheel on a scroller that only
  // goes sideways moves it sideways.
  Vector2 delta{-data.scrollDelta.x, -data.scrollDelta.y};
  if (horizontal && !vertical && std::fabs(data.scrollDelta.y) > std::fabs(data.scrollDelta.x))
    delta = {data.scrollDelta.y, 0};
  RectTransform* moved = content.Get();
  if (!moved) return;
  // ScrollBy expects pixels, so the layout units are scaled here and divided out there: one step
  // of 20 at scale 2 is 40 pixels, then 20 units again.
  ScrollBy(Vector2::Scale(delta * scrollSensitivity, moved->ParentSpace().scale));
}

}  // namespace Engine::UI
