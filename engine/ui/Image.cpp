/*
 * Fills a render item from an image, falling back to a plain rectangle when the sprite reference
 * is empty.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {

bool Image::BuildItem(const UiNode& node, UiItem& item) const {
  const Sprite* shown = sprite.Get();
  item.kind = shown ? UiItem::Kind::Image : UiItem::Kind::Rect;
  item.screenRect = node.screenRect;
  if (shown) {
    item.texture = shown->texture;
    item.uv = shown->uv;
    if (preserveAspect) item.screenRect = FitAspect(node.screenRect, shown->Aspect());
  }
  item.fillAmount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
  // A Filled image at 0 or below reports nothing to draw.
  return item.fillAmount > 0;
}

}  // namespace Engine::UI
