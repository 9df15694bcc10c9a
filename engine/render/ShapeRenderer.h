#pragma once
// ShapeRenderer: one flat-coloured primitive (box, quad, sphere, disc, cylinder) drawn at its
// object, sized by `size` and moved by `center` in the object's local space, then by the object's
// transform. Unit shapes are described beside ShapeKind.
#include "engine/render/Renderer.h"

namespace Engine {

class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape = ShapeKind::Box;
  Vector3 size = Vector3::One();
  Vector3 center;

  Matrix4 WorldMatrix() const;
  Bounds bounds() const override;
  void Collect(std::vector<WorldItem>& items, int sortKey) const override;
};

}  // namespace Engine
