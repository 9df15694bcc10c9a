#pragma once
// Vector comparisons for tests: each component within a tolerance.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace Testing {

inline void ExpectNear(Engine::Vector3 a, Engine::Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace Testing
