/*
 * Draws numbers from one Mersenne Twister that is built on first use and guarded by a mutex. The
 * integer draws and value() each hold the lock while a uniform distribution maps the engine's
 * output onto the range, and InitState restarts the sequence under the same lock.
 */
#include "engine/device/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace Engine {
namespace {

// 2^24 steps: every float of the result is reachable, 0 and 1 included.
constexpr std::uint32_t kSteps = 1u << 24;

struct Generator {
  std::mutex lock;
  std::mt19937 engine{std::random_device{}()};
};

Generator& SharedGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  std::lock_guard guard(SharedGenerator().lock);
  SharedGenerator().engine.seed(seed);
}

int Random::Range(int min, int max) {
  // An empty range draws nothing, so the sequence does not advance. Range(0, 3) gives 0, 1 or 2.
  if (max <= min) return min;
  std::lock_guard guard(SharedGenerator().lock);
  std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
  return static_cast<int>(pick(SharedGenerator().engine));
}

int Random::RangeInclusive(int min, int max) {
  if (max < min) return min;
  std::lock_guard guard(SharedGenerator().lock);
  std::uniform_int_distribution<int> pick(min, max);
  return pick(SharedGenerator().engine);
}

float Random::value() {
  std::lock_guard guard(SharedGenerator().lock);
  std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
  return static_cast<float>(pick(SharedGenerator().engine)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  // value() takes the lock itself; holding it here as well would deadlock, since std::mutex is not
  // recursive.
  float t = value();
  if (t >= 1.0f) return max;
  // Rounding must never step outside the range.
  return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

}  // namespace Engine
