#pragma once
// RectTransform: where a UI object sits inside its parent's rectangle. It lives beside the
// object's Transform, whose local scale it honours (scaling about the pivot); the Transform's
// position plays no part in UI layout. The rectangle is recomputed from the hierarchy on every
// query, so a change anywhere above shows at once.
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Anchors at the parent's corners with no margin: covers the parent exactly.
  void Stretch();
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  RectDef Def() const;
  // This rectangle's space, and the space it is laid out in.
  RectSpace Space() const;
  RectSpace ParentSpace() const;
  // The rectangle in its own units with the pivot at the origin.
  Rect rect() const;
  // The rectangle on the screen in pixels (origin bottom-left).
  Rect ScreenRect() const { return Space().PixelRect(); }
  // The pivot's offset from the parent's pivot in the parent's units; setting it moves
  // anchoredPosition by the same amount.
  Vector2 LocalPosition() const;
  void SetLocalPosition(Vector2 value);

  // The rectangle above this one in the UI hierarchy, if any.
  RectTransform* ParentRect() const;
};

// The space an object's UI children are laid out in: its RectTransform's, the screen for a root
// canvas, or its parent's when it has neither.
RectSpace SpaceOf(const GameObject& object);

}  // namespace Engine::UI
