#pragma once
// Scrolling a list so that one of its items comes into view. Layout is recomputed on every query
// in our engine, so there is nothing to force before reading positions.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Utilities::Extensions {

class ScrollRectExtensions {
 public:
  // (−(viewport.x + child.x), −(viewport.y + child.y)) from their local positions.
  static Engine::Vector2 GetSnapToPositionToBringChildIntoView(const Engine::UI::ScrollRect& instance,
                                                               const Engine::UI::RectTransform& child) {
    const Engine::UI::RectTransform* viewport = instance.viewport.Get();
    if (!viewport) viewport = instance.GetComponent<Engine::UI::RectTransform>();
    Engine::Vector2 v = viewport ? viewport->LocalPosition() : Engine::Vector2();
    Engine::Vector2 c = child.LocalPosition();
    return {-(v.x + c.x), -(v.y + c.y)};
  }

  // Moves the content to that position.
  static void SetItemAsActive(const Engine::UI::ScrollRect& instance, const Engine::UI::RectTransform& itemRect) {
    if (Engine::UI::RectTransform* content = instance.content.Get())
      content->SetLocalPosition(GetSnapToPositionToBringChildIntoView(instance, itemRect));
  }
};

}  // namespace Utilities::Extensions
