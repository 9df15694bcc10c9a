#pragma once
// RotateAround: replaces the components of old that lie on the non-zero parts of axis by the
// half-angle sine of that part, and w by the half-angle cosine (old.w is not used).
#include <cmath>

#include "engine/core/Math.h"

namespace CoreScripts::BaseScripts {

class QuaternionExtension {
 public:
  static Engine::Quaternion RotateAround(Engine::Quaternion old, float angle, Engine::Vector3 axis) {
    float half = angle * Engine::Mathf::Deg2Rad / 2.0f;
    float s = std::sin(half);
    return {axis.x != 0 ? axis.x * s : old.x, axis.y != 0 ? axis.y * s : old.y, axis.z != 0 ? axis.z * s : old.z,
            std::cos(half)};
  }
};

}  // namespace CoreScripts::BaseScripts
