#pragma once
// SpriteRenderer: a sprite in the world's XY plane, tinted by its colour, one world unit per
// sprite.pixelsPerUnit pixels, placed so the sprite's pivot sits on the object's origin. Flips
// mirror it about the pivot. Without a sprite it draws nothing.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

  // Local unit quad → world (zero-sized without a sprite).
  Matrix4 WorldMatrix() const;
  Bounds bounds() const override;
  void Collect(std::vector<WorldItem>& items, int sortKey) const override;
};

}  // namespace Engine
