#pragma once
// Sprite: a region of a texture with its size in pixels, as UI images and sprite renderers show
// it. The texture itself belongs to whoever loaded it and outlives the sprite.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Texture2D;

class Sprite final : public Object {
 public:
  Sprite() = default;
  Sprite(const Texture2D* texture, Rect uv, Vector2 size, Vector2 pivot = {0.5f, 0.5f})
      : texture(texture), uv(uv), size(size), pivot(pivot) {}

  const Texture2D* texture = nullptr;
  Rect uv{0, 0, 1, 1};       // normalised region of the texture
  Vector2 size;              // pixels of the region
  Vector2 pivot{0.5f, 0.5f}; // normalised, from the bottom-left

  // Width over height; 1 for a sprite without a size.
  float Aspect() const { return size.x > 0 && size.y > 0 ? size.x / size.y : 1.0f; }
};

}  // namespace Engine
