/*
 * Gives shared compile-time values; GoldenInv equals Golden minus 1, and GoldenInvSq equals 1
 * minus GoldenInv.
 */
#pragma once
// Shared constants.
#include "engine/core/Math.h"

namespace Kestrova::Helpers {

struct Const {
  static constexpr float Tiny = 1e-6f;
  static constexpr float Golden = 1.618034f;
  static constexpr float GoldenInv = 0.618034f;
  static constexpr float GoldenInvSq = 0.381966f;
  static constexpr Engine::Rect UnitRect{0, 0, 1, 1};
};

}  // namespace Kestrova::Helpers
