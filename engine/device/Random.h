#pragma once
// The engine's random numbers: one process-wide generator, seeded from the system at start and
// reseedable (InitState) so a test or a replay draws the same sequence.
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // An integer from min up to but not including max; min itself when max <= min.
  static int Range(int min, int max);
  // An integer from min to max, both included; min itself when max < min.
  static int RangeInclusive(int min, int max);
  // A float between min and max, both ends included (either order).
  static float Range(float min, float max);
  // A float from 0 to 1, both ends included.
  static float value();
};

}  // namespace Engine
