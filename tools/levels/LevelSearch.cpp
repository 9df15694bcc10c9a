#include "tools/levels/LevelSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Tools::Levels {
namespace {

// States live in one flat array: [node, mowed words...] per state, with an open-addressing
// table of state indices on top, so millions of states cost no allocation each.
class StateStore {
 public:
  explicit StateStore(int words) : width(static_cast<std::size_t>(words) + 1) { table.assign(1024, Empty); }

  std::size_t Count() const { return parent.size(); }
  const std::uint64_t* State(std::size_t i) const { return &data[i * width]; }
  std::size_t Parent(std::size_t i) const { return parent[i]; }
  Direction Via(std::size_t i) const { return via[i]; }

  // Adds the state unless known; returns whether it was new.
  bool Insert(const std::uint64_t* state, std::size_t from, Direction direction) {
    if ((Count() + 1) * 2 > table.size()) Grow();
    std::size_t slot = Find(state);
    if (table[slot] != Empty) return false;
    table[slot] = Count();
    data.insert(data.end(), state, state + width);
    parent.push_back(from);
    via.push_back(direction);
    return true;
  }

 private:
  static constexpr std::size_t Empty = ~std::size_t{0};

  std::uint64_t Hash(const std::uint64_t* state) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t w = 0; w < width; ++w) {
      h ^= state[w] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h *= 0xBF58476D1CE4E5B9ull;
    }
    return h ^ (h >> 31);
  }
  std::size_t Find(const std::uint64_t* state) const {
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = Hash(state) & mask;; slot = (slot + 1) & mask) {
      if (table[slot] == Empty) return slot;
      if (std::memcmp(State(table[slot]), state, width * sizeof(std::uint64_t)) == 0) return slot;
    }
  }
  void Grow() {
    std::vector<std::size_t> old = std::move(table);
    table.assign(old.size() * 2, Empty);
    const std::size_t mask = table.size() - 1;
    for (std::size_t index : old) {
      if (index == Empty) continue;
      std::size_t slot = Hash(State(index)) & mask;
      while (table[slot] != Empty) slot = (slot + 1) & mask;
      table[slot] = index;
    }
  }

  std::size_t width;
  std::vector<std::uint64_t> data;
  std::vector<std::size_t> parent;
  std::vector<Direction> via;
  std::vector<std::size_t> table;
};

std::vector<Direction> Replay(const StateStore& store, std::size_t state) {
  std::vector<Direction> swipes;
  for (std::size_t s = state; s != 0; s = store.Parent(s)) swipes.push_back(store.Via(s));
  std::reverse(swipes.begin(), swipes.end());
  return swipes;
}

}  // namespace

SearchResult Solve(const StopGraph& graph, std::size_t maxStates) {
  SearchResult result;
  if (!graph.HasStart()) {
    result.status = SearchStatus::Unsolvable;
    return result;
  }
  const int resources = graph.ResourceCount();
  if (resources == 0) {
    // A level is won by mowing its last grass cell, so one without grass is never won.
    result.status = SearchStatus::Unsolvable;
    return result;
  }
  const std::size_t words = static_cast<std::size_t>((resources + 63) / 64);
  std::vector<std::uint64_t> full(words, ~std::uint64_t{0});
  if (resources % 64) full.back() = (std::uint64_t{1} << (resources % 64)) - 1;

  StateStore store(static_cast<int>(words));
  std::vector<std::uint64_t> next(words + 1, 0);
  next[0] = static_cast<std::uint64_t>(StopGraph::Start);
  store.Insert(next.data(), 0, Direction::None);
  // Breadth first: states are stored in the order they are found, so the store is the queue.
  for (std::size_t current = 0; current < store.Count(); ++current) {
    const std::uint64_t* state = store.State(current);
    const StopNode& node = graph.Nodes()[static_cast<std::size_t>(state[0])];
    for (const Run& run : node.runs) {
      next[0] = static_cast<std::uint64_t>(run.to);
      bool done = true;
      for (std::size_t w = 0; w < words; ++w) {
        next[w + 1] = state[w + 1] | run.mowed.Words()[w];
        done = done && next[w + 1] == full[w];
      }
      if (!store.Insert(next.data(), current, run.direction)) continue;
      state = store.State(current);  // the store may have moved
      if (done) {
        result.status = SearchStatus::Solved;
        result.swipes = Replay(store, store.Count() - 1);
        result.states = store.Count();
        return result;
      }
      if (store.Count() >= maxStates) {
        result.states = store.Count();
        return result;
      }
    }
  }
  result.status = SearchStatus::Unsolvable;
  result.states = store.Count();
  return result;
}

const char* ToString(SearchStatus status) {
  switch (status) {
    case SearchStatus::Solved:
      return "solved";
    case SearchStatus::Unsolvable:
      return "unsolvable";
    case SearchStatus::Unknown:
      return "unknown";
  }
  return "?";
}

}  // namespace Tools::Levels
