#pragma once
// Local → world matrices of transforms, composed down the parent chain (exact even under a
// non-uniformly scaled, rotated parent, where position/rotation/lossyScale are not).
#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const Transform& transform);

// While one is open on this thread, each transform's world matrix is worked out once and kept:
// for a pass in which nothing moves (taking the render snapshot asks for every renderer's box and
// then its matrix, and siblings share their parents' chain).
class WorldMatrixScope {
 public:
  WorldMatrixScope();
  ~WorldMatrixScope();
  WorldMatrixScope(const WorldMatrixScope&) = delete;
  WorldMatrixScope& operator=(const WorldMatrixScope&) = delete;
};
inline Matrix4 WorldToLocalMatrix(const Transform& transform) { return Mat4::Inverse(LocalToWorldMatrix(transform)); }

}  // namespace Engine
