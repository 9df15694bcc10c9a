/*
 * Recurses to the root, multiplying each parent's matrix on the left so that the child's own TRS
 * applies first.
 */
#include "engine/render/TransformMatrix.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const Transform& transform) {
  Matrix4 local = Mat4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
  if (const Transform* parent = transform.parent()) return Mat4::Multiply(LocalToWorldMatrix(*parent), local);
  return local;
}

}  // namespace Engine
