/*
 * Resolves a RectTransform to screen space by walking up its ancestors. SpaceOf recurses to a root
 * canvas or the top of the hierarchy, then applies LayoutChild on the way back down; the other
 * queries build on it. Nothing is cached, so each query costs a walk up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

RectDef RectTransform::Def() const {
  Vector3 scale = transform().localScale();
  return {.anchorMin = anchorMin,
          .anchorMax = anchorMax,
          .pivot = pivot,
          .anchoredPosition = anchoredPosition,
          .sizeDelta = sizeDelta,
          .localScale = {scale.x, scale.y}};
}

RectSpace RectTransform::ParentSpace() const {
  GameObject* parent = gameObject().ParentObject();
  // At the top of the hierarchy the parent is the whole screen at one pixel per unit.
  return parent ? SpaceOf(*parent) : ScreenSpace(Canvas::ScreenSize(gameObject().world()), 1);
}

RectSpace RectTransform::Space() const { return SpaceOf(gameObject()); }

Rect RectTransform::rect() const {
  Vector2 size = Space().size;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const {
  for (GameObject* go = gameObject().ParentObject(); go; go = go->ParentObject())
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Vector2 RectTransform::LocalPosition() const {
  RectTransform* parent = ParentRect();
  // With no rectangle above, the offset is measured from the centre of the parent space.
  Vector2 parentPivot = parent ? parent->pivot : Vector2{0.5f, 0.5f};
  return PivotOffsetInParent(ParentSpace(), parentPivot, Def());
}

// anchoredPosition enters LocalPosition unscaled, so adding the difference lands on the value:
// from 30 to 50 adds 20, whatever the anchors are.
void RectTransform::SetLocalPosition(Vector2 value) { anchoredPosition += value - LocalPosition(); }

RectSpace SpaceOf(const GameObject& object) {
  // A root canvas ends the recursion, so objects above it have no effect on the layout below.
  if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->Space();
  GameObject* parent = object.ParentObject();
  RectSpace parentSpace = parent ? SpaceOf(*parent) : ScreenSpace(Canvas::ScreenSize(object.world()), 1);
  auto* rt = object.GetComponent<RectTransform>();
  // An object without a rectangle passes its parent's space through unchanged.
  return rt ? LayoutChild(parentSpace, rt->Def()) : parentSpace;
}

}  // namespace Engine::UI
