#pragma once
// The shortest swipe sequence that mows every resource cell: breadth-first search over
// (stop position, mowed cells) states, each state kept once. Bounded in states and in bytes, so a
// huge level reports "unknown" instead of running out of time or memory.
//
// States are stored compactly: grass cells that every run mows together (the cells along one
// corridor, say) share one bit, the stop position takes two bytes, and the links back to the
// parent state four, about 24 to 40 bytes a state on the largest levels.
#include <cstddef>
#include <vector>

#include "tools/levels/StopGraph.h"

namespace Tools::Levels {

enum class SearchStatus { Solved, Unsolvable, Unknown };

struct SearchResult {
  SearchStatus status = SearchStatus::Unknown;
  std::vector<Direction> swipes;  // when solved
  std::size_t states = 0;         // distinct states stored
  std::size_t bytes = 0;          // memory the stored states took at the end
};

inline constexpr std::size_t DefaultMaxStates = 2'000'000;
inline constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;

SearchResult Solve(const StopGraph& graph, std::size_t maxStates = DefaultMaxStates,
                   std::size_t maxBytes = DefaultMaxBytes);

// What one stored state costs for this graph (for choosing a bound).
std::size_t BytesPerState(const StopGraph& graph);

const char* ToString(SearchStatus status);

}  // namespace Tools::Levels
