#pragma once
// Local → world matrices of transforms, composed down the parent chain (exact even under a
// non-uniformly scaled, rotated parent, where position/rotation/lossyScale are not).
#include "engine/core/Transform.h"
#include "engine/render/Matrix.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const Transform& transform);
inline Matrix4 WorldToLocalMatrix(const Transform& transform) { return Mat4::Inverse(LocalToWorldMatrix(transform)); }

}  // namespace Engine
