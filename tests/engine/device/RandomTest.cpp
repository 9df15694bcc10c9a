/*
 * Checks the seeded random source: repeatable sequences, and the bounds of the integer and float
 * ranges. The generator is shared static state, so each test seeds it first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/device/Random.h"

using Engine::Random;

namespace {

TEST(RandomTest, SameSeedDrawsTheSameSequence) {
  auto draw = [] {
    std::vector<float> values;
    // Alternates integer and float draws, so both kinds must follow from the one seed.
    for (int i = 0; i < 20; ++i) values.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 1000)));
    return values;
  };
  Random::InitState(42);
  auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
}

TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 2));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
  // An empty or reversed integer range gives its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  // The width of this range does not fit in an int.
  int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatRangeStaysInsideEitherOrder) {
  Random::InitState(9);
  float low = 1, high = 0;
  for (int i = 0; i < 5000; ++i) {
    // The bounds are given high first on purpose; the result must still lie between them.
    float v = Random::Range(0.3f, 0.1f);
    EXPECT_GE(v, 0.1f);
    EXPECT_LE(v, 0.3f);
    float u = Random::value();
    low = std::min(low, u);
    high = std::max(high, u);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
