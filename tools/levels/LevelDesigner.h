#pragma once
// Makes new levels that are solvable by construction: runs are carved from the start, each run's
// cells opened and the cell after it closed, so replaying the carve mows every grass cell. Each
// candidate is then checked like a shipped level (one start, trap-free) and solved for its
// shortest swipe count. A level too big for the exact search within maxStates keeps the carve's
// own swipes as its solution (at most that many swipes) unless exactOnly asks to drop it. The
// same options and seed always give the same levels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/levels/LevelText.h"

namespace Tools::Levels {

struct DesignOptions {
  std::uint64_t seed = 1;
  int columns = 5;
  int rows = 5;
  int count = 1;
  int minMoves = 0;
  int maxMoves = 1000;
  std::size_t maxStates = 200'000;  // the exact search's bound per candidate
  bool exactOnly = false;           // drop levels the exact search cannot settle
  int maxAttempts = 200'000;
};

struct DesignedLevel {
  LevelGrid grid;
  int moves = 0;  // shortest solution, or (not shortest) the length of a known one
  bool shortest = true;
  std::size_t states = 0;  // states the solver needed
};

// Levels ordered by shortest solution, then by grass count: a gentle slope within the batch.
// Throws std::runtime_error when the attempts run out before count levels were found.
std::vector<DesignedLevel> DesignLevels(const DesignOptions& options);

}  // namespace Tools::Levels
