/*
 * Combines a graphic's own colour with its tint and fades at draw time, leaving the stored colour
 * untouched.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(const UiNode& node) const {
  Color c = color * tint;
  c.a *= Mathf::Clamp01(fadeAlpha) * node.group.alpha;
  return c;
}

}  // namespace Engine::UI
