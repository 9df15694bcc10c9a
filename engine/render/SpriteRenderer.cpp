/*
 * Turns a sprite into one textured world quad; culling bounds and the collected item both come
 * from WorldMatrix, so they agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/math/Matrix.h"
#include "engine/math/TransformMatrix.h"

namespace Engine {

Matrix4 SpriteRenderer::WorldMatrix() const {
  const Sprite* shown = sprite.Get();
  Vector2 size = shown ? shown->WorldSize() : Vector2::Zero();
  Vector2 pivot = shown ? shown->pivot : Vector2(0.5f, 0.5f);
  // The unit quad is centred on its origin: with pivot.x 0 and width 2 the shift is +1, so it
  // spans 0..2.
  Vector3 offset{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
  // The flip applies after the shift, which mirrors about the pivot: 0..2 becomes -2..0.
  Matrix4 local = Mat4::Multiply(Mat4::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1}),
                                 Mat4::Multiply(Mat4::Translate(offset), Mat4::Scale({size.x, size.y, 1})));
  return Mat4::Multiply(LocalToWorldMatrix(transform()), local);
}

Bounds SpriteRenderer::bounds() const { return TransformBounds(WorldMatrix(), {}, {0.5f, 0.5f, 0}); }

void SpriteRenderer::Collect(std::vector<WorldItem>& items, int sortKey) const {
  const Sprite* shown = sprite.Get();
  if (!shown) return;
  WorldItem item;
  item.shape = ShapeKind::Sprite;
  item.world = WorldMatrix();
  item.color = color;
  item.sortOrder = sortKey;
  item.texture = shown->texture;
  item.uv = shown->uv;
  items.push_back(item);
}

}  // namespace Engine
