/*
 * Draws uniform random numbers from one Mersenne Twister that both overloads share, seeded once on
 * first use.
 */
#include "game/level/LevelRandom.h"

#include <random>

namespace GameLogic::LevelLogic {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

float RandomRange(float minInclusive, float maxInclusive) {
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

int RandomRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The standard distribution includes both ends: (0, 3) draws from 0 to 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

}  // namespace GameLogic::LevelLogic
