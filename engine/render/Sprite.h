#pragma once
// Sprite: a region of a texture with its size in pixels, as UI images and sprite renderers show
// it. A sprite made by Create from a shared texture keeps that texture alive; one made from a
// plain pointer borrows it, and the texture's owner must outlive the sprite.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Texture2D;

class Sprite final : public Object {
 public:
  Sprite() = default;
  Sprite(const Texture2D* texture, Rect uv, Vector2 size, Vector2 pivot = {0.5f, 0.5f})
      : texture(texture), uv(uv), size(size), pivot(pivot) {}

  // rect: pixels of the texture (origin bottom-left); pivot: normalised within rect, from the
  // bottom-left. Throws std::invalid_argument for a missing texture or a rect outside it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> Create(const Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

  const Texture2D* texture = nullptr;
  Rect uv{0, 0, 1, 1};        // normalised region of the texture
  Vector2 size;               // pixels of the region
  Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left
  float pixelsPerUnit = 100;  // how many of its pixels make one world unit in a sprite renderer

  // The region in texture pixels.
  Rect rect() const;
  // Width over height; 1 for a sprite without a size.
  float Aspect() const { return size.x > 0 && size.y > 0 ? size.x / size.y : 1.0f; }
  // Its extent in world units when drawn by a sprite renderer at scale 1.
  Vector2 WorldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : size; }

 private:
  std::shared_ptr<const Texture2D> owner;
};

}  // namespace Engine
