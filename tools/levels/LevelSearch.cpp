#include "tools/levels/LevelSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>

namespace Tools::Levels {
namespace {

// Resource cells crossed by exactly the same runs are always mowed together: one bit stands for
// all of them. Each run's mowed set, in those bits.
struct CompactRuns {
  int bits = 0;
  std::vector<std::vector<std::uint64_t>> mowed;  // [node][run] -> words
  std::size_t Words() const { return static_cast<std::size_t>(std::max(1, (bits + 63) / 64)); }
};

CompactRuns Compact(const StopGraph& graph) {
  std::vector<std::vector<std::uint32_t>> crossedBy(static_cast<std::size_t>(graph.ResourceCount()));
  std::uint32_t runId = 0;
  for (const StopNode& node : graph.Nodes())
    for (const Run& run : node.runs) {
      for (int bit = 0; bit < graph.ResourceCount(); ++bit)
        if (run.mowed.Test(bit)) crossedBy[static_cast<std::size_t>(bit)].push_back(runId);
      ++runId;
    }
  std::map<std::vector<std::uint32_t>, int> classes;
  std::vector<int> classOf(crossedBy.size());
  for (std::size_t bit = 0; bit < crossedBy.size(); ++bit)
    classOf[bit] = classes.emplace(crossedBy[bit], static_cast<int>(classes.size())).first->second;
  CompactRuns compact;
  compact.bits = static_cast<int>(classes.size());
  for (const StopNode& node : graph.Nodes()) {
    for (const Run& run : node.runs) {
      std::vector<std::uint64_t> words(compact.Words(), 0);
      for (int bit = 0; bit < graph.ResourceCount(); ++bit)
        if (run.mowed.Test(bit)) {
          const auto c = static_cast<unsigned>(classOf[static_cast<std::size_t>(bit)]);
          words[c / 64] |= std::uint64_t{1} << (c % 64);
        }
      compact.mowed.push_back(std::move(words));
    }
  }
  return compact;
}

// States live in flat arrays (mowed words, stop position, parent, swipe) with an open-addressing
// table of state indices on top, so millions of states cost no allocation each.
class StateStore {
 public:
  // limit: the most states it will hold; its arrays never grow past that. They are reserved for
  // it at once: untouched pages cost no memory, and growing by doubling would hold the old array
  // beside the new one (half as much again at the last step).
  StateStore(std::size_t words, std::size_t limit) : width(words), limit(limit) {
    table.assign(1024, Empty);
    Reserve(limit);
  }

  std::size_t Count() const { return node.size(); }
  const std::uint64_t* Mowed(std::size_t i) const { return &mowed[i * width]; }
  int Node(std::size_t i) const { return node[i]; }
  std::size_t Parent(std::size_t i) const { return parent[i]; }
  Direction Via(std::size_t i) const { return static_cast<Direction>(via[i]); }
  static std::size_t BytesPerState(std::size_t words) {
    // Mowed words, node, parent, swipe, and up to six table slots: it is kept between a quarter
    // and half full, and while it grows the old table (two slots a state) stands beside the new.
    return words * sizeof(std::uint64_t) + sizeof(std::uint16_t) + sizeof(std::uint32_t) + 1 +
           6 * sizeof(std::uint32_t);
  }
  // What the stored states take (the reserved but untouched rest of the arrays costs nothing).
  std::size_t Bytes() const {
    return mowed.size() * sizeof(std::uint64_t) + node.size() * sizeof(std::uint16_t) +
           parent.size() * sizeof(std::uint32_t) + via.size() + table.capacity() * sizeof(std::uint32_t);
  }
  void Reserve(std::size_t states) {
    states = std::min(states, limit);
    mowed.reserve(states * width);
    node.reserve(states);
    parent.reserve(states);
    via.reserve(states);
  }

  // Adds the state unless known; returns whether it was new.
  bool Insert(int at, const std::uint64_t* state, std::size_t from, Direction direction) {
    if ((Count() + 1) * 2 > table.size()) Grow();
    std::size_t slot = Find(at, state);
    if (table[slot] != Empty) return false;
    table[slot] = static_cast<std::uint32_t>(Count());
    mowed.insert(mowed.end(), state, state + width);
    node.push_back(static_cast<std::uint16_t>(at));
    parent.push_back(static_cast<std::uint32_t>(from));
    via.push_back(static_cast<std::uint8_t>(direction));
    return true;
  }

 private:
  static constexpr std::uint32_t Empty = ~std::uint32_t{0};

  std::uint64_t Hash(int at, const std::uint64_t* state) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(at);
    for (std::size_t w = 0; w < width; ++w) {
      h ^= state[w] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h *= 0xBF58476D1CE4E5B9ull;
    }
    return h ^ (h >> 31);
  }
  bool Same(std::uint32_t index, int at, const std::uint64_t* state) const {
    return node[index] == at && std::memcmp(Mowed(index), state, width * sizeof(std::uint64_t)) == 0;
  }
  std::size_t Find(int at, const std::uint64_t* state) const {
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = Hash(at, state) & mask;; slot = (slot + 1) & mask)
      if (table[slot] == Empty || Same(table[slot], at, state)) return slot;
  }
  void Grow() {
    std::vector<std::uint32_t> old = std::move(table);
    table.assign(old.size() * 2, Empty);
    const std::size_t mask = table.size() - 1;
    for (std::uint32_t index : old) {
      if (index == Empty) continue;
      std::size_t slot = Hash(node[index], Mowed(index)) & mask;
      while (table[slot] != Empty) slot = (slot + 1) & mask;
      table[slot] = index;
    }
  }

  std::size_t width;
  std::size_t limit;
  std::vector<std::uint64_t> mowed;
  std::vector<std::uint16_t> node;
  std::vector<std::uint32_t> parent;
  std::vector<std::uint8_t> via;
  std::vector<std::uint32_t> table;
};

std::vector<Direction> Replay(const StateStore& store, std::size_t state) {
  std::vector<Direction> swipes;
  for (std::size_t s = state; s != 0; s = store.Parent(s)) swipes.push_back(store.Via(s));
  std::reverse(swipes.begin(), swipes.end());
  return swipes;
}

// The state bound: the given one, the bytes allowed, and what the compact indices can name.
std::size_t StateLimit(std::size_t maxStates, std::size_t maxBytes, std::size_t words) {
  const std::size_t byBytes = maxBytes / StateStore::BytesPerState(words);
  return std::min({maxStates, byBytes, std::size_t{std::numeric_limits<std::uint32_t>::max() / 2}});
}

SearchResult Search(const StopGraph& graph, const CompactRuns& runs, std::size_t limit) {
  SearchResult result;
  const std::size_t words = runs.Words();
  std::vector<std::uint64_t> full(words, ~std::uint64_t{0});
  full.back() = runs.bits % 64 ? (std::uint64_t{1} << (runs.bits % 64)) - 1 : ~std::uint64_t{0};
  std::vector<std::size_t> firstRun;  // index of each node's first run in runs.mowed
  for (std::size_t n = 0, at = 0; n < graph.Nodes().size(); at += graph.Nodes()[n++].runs.size())
    firstRun.push_back(at);

  StateStore store(words, limit);
  std::vector<std::uint64_t> next(words, 0);
  store.Insert(StopGraph::Start, next.data(), 0, Direction::None);
  // Breadth first: states are stored in the order they are found, so the store is the queue.
  for (std::size_t current = 0; current < store.Count(); ++current) {
    const auto& node = graph.Nodes()[static_cast<std::size_t>(store.Node(current))];
    for (std::size_t r = 0; r < node.runs.size(); ++r) {
      const std::uint64_t* state = store.Mowed(current);  // the store may have moved
      const std::vector<std::uint64_t>& mowed = runs.mowed[firstRun[static_cast<std::size_t>(store.Node(current))] + r];
      bool done = true;
      for (std::size_t w = 0; w < words; ++w) {
        next[w] = state[w] | mowed[w];
        done = done && next[w] == full[w];
      }
      if (!store.Insert(node.runs[r].to, next.data(), current, node.runs[r].direction)) continue;
      if (done) {
        result.status = SearchStatus::Solved;
        result.swipes = Replay(store, store.Count() - 1);
        break;
      }
      if (store.Count() >= limit) break;
    }
    if (result.status == SearchStatus::Solved || store.Count() >= limit) break;
  }
  if (result.status != SearchStatus::Solved && store.Count() < limit) result.status = SearchStatus::Unsolvable;
  result.states = store.Count();
  result.bytes = store.Bytes();
  return result;
}

}  // namespace

std::size_t BytesPerState(const StopGraph& graph) { return StateStore::BytesPerState(Compact(graph).Words()); }

SearchResult Solve(const StopGraph& graph, std::size_t maxStates, std::size_t maxBytes) {
  SearchResult result;
  // A level is won by mowing its last grass cell, so one without grass (or start) is never won.
  if (!graph.HasStart() || graph.ResourceCount() == 0) {
    result.status = SearchStatus::Unsolvable;
    return result;
  }
  if (graph.Nodes().size() > std::numeric_limits<std::uint16_t>::max()) return result;  // unknown
  const CompactRuns runs = Compact(graph);
  return Search(graph, runs, StateLimit(maxStates, maxBytes, runs.Words()));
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
