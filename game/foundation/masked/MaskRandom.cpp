/*
 * Draws masks from a 64-bit Mersenne Twister kept per thread and seeded on that thread's first
 * draw, so callers need no lock.
 */
#include "game/foundation/masked/MaskRandom.h"

#include <random>

namespace CoreScripts::BaseScripts {

namespace {
std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return generator;
}
}  // namespace

std::uint64_t NextMask() { return Generator()(); }

std::int32_t NextOffset(std::int32_t min, std::int32_t max) {
  // The distribution includes its upper bound, hence max - 1; min must be below max.
  return std::uniform_int_distribution<std::int32_t>(min, max - 1)(Generator());
}

}  // namespace CoreScripts::BaseScripts
