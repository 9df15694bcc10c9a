#pragma once
// The shortest swipe sequence that mows every resource cell: breadth-first search over
// (stop position, mowed cells) states, each state kept once. Bounded, so a huge level reports
// "unknown" instead of running out of time or memory.
#include <cstddef>
#include <vector>

#include "tools/levels/StopGraph.h"

namespace Tools::Levels {

enum class SearchStatus { Solved, Unsolvable, Unknown };

struct SearchResult {
  SearchStatus status = SearchStatus::Unknown;
  std::vector<Direction> swipes;  // when solved
  std::size_t states = 0;         // distinct states stored
};

inline constexpr std::size_t DefaultMaxStates = 2'000'000;

SearchResult Solve(const StopGraph& graph, std::size_t maxStates = DefaultMaxStates);

const char* ToString(SearchStatus status);

}  // namespace Tools::Levels
