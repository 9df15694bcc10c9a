/*
 * Turns one shape's settings into a world item, with bounds and Collect sharing WorldMatrix so the
 * visibility box fits what is drawn.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/math/Matrix.h"
#include "engine/math/TransformMatrix.h"

namespace Engine {

Matrix4 ShapeRenderer::WorldMatrix() const {
  // The rightmost matrix acts first: size, then center, then the object's transform, so size does
  // not stretch the offset.
  return Mat4::Multiply(LocalToWorldMatrix(transform()), Mat4::Multiply(Mat4::Translate(center), Mat4::Scale(size)));
}

Bounds ShapeRenderer::bounds() const { return TransformBounds(WorldMatrix(), {}, {0.5f, 0.5f, 0.5f}); }

void ShapeRenderer::Collect(std::vector<WorldItem>& items, int sortKey) const {
  WorldItem item;
  item.shape = shape == ShapeKind::Sprite ? ShapeKind::Quad : shape;  // a sprite needs a picture: SpriteRenderer
  item.world = WorldMatrix();
  item.color = color;
  item.sortOrder = sortKey;
  items.push_back(item);
}

}  // namespace Engine
