#pragma once
// Image: a sprite (or a plain rectangle without one) tinted by its colour.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class ImageType {
  Simple,  // the whole sprite
  Filled,  // only fillAmount of it, from the left
};

class Image : public Graphic {
 public:
  Ref<Sprite> sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;
  bool preserveAspect = false;  // shrink to the sprite's aspect inside the rectangle, centred

  bool BuildItem(const UiNode& node, UiItem& item) const override;
};

}  // namespace Engine::UI
