#pragma once
// Graphic: the base of every visible UI element — a colour, whether it takes pointers, and what
// it gives the renderer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

namespace Engine::UI {

class RectTransform;
struct UiNode;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // takes pointers even when fully transparent (an invisible catcher)
  // Set by widgets, not by content: a selectable's colour tint and a toggle's mark fading.
  Color tint = Color::White();
  float fadeAlpha = 1;

  RectTransform* rectTransform() const;

  // The colour it is drawn with: colour × tint, alpha also × fade × group alpha.
  Color DrawColor(const UiNode& node) const;
  // Whether a point inside its rectangle hits it; graphics with holes may refuse.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Rect& /*screenRect*/) const { return true; }
  // Fills the kind and content of its render item (rect, colour, sort and clip are set by the
  // caller); false when there is nothing to draw.
  virtual bool BuildItem(const UiNode& node, UiItem& item) const = 0;
};

}  // namespace Engine::UI
