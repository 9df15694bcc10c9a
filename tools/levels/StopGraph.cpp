/*
 * Explores where the piece can come to rest. The constructor numbers the resource cells, makes the
 * start node 0 and then slides from each known node in every move direction, adding stops it has
 * not met before, until no node is left to expand. NodeAt keeps positions and node indices in
 * step, so each stop has one node. RouteTo and ReachableFrom then search the finished graph and
 * change nothing.
 */
#include "tools/levels/StopGraph.h"

#include <algorithm>
#include <deque>

#include "game/level/PathRun.h"

namespace Tools::Levels {

using GameLogic::LevelLogic::Enums::AllMoveDirections;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

StopGraph::StopGraph(const LevelGrid& level)
    : resourceBits(level.Columns(), level.Rows(), -1), nodeIndex(level.Columns(), level.Rows(), -1) {
  std::optional<Engine::Vector2Int> start;
  for (int c = 0; c < level.Columns(); ++c)
    for (int r = 0; r < level.Rows(); ++r) {
      if (level(c, r) == TypeLevelItem::StartPosition) {
        ++startCount;
        start = Engine::Vector2Int{c, r};
      } else if (level(c, r) == TypeLevelItem::Resource) {
        // The bit number is the cell's index in resourceCells, so the two lookups stay inverse to
        // each other only if both are written together.
        resourceBits(c, r) = static_cast<int>(resourceCells.size());
        resourceCells.push_back({c, r});
      }
    }
  if (!start) return;

  auto walkable = [&](Engine::Vector2Int p) { return GameLogic::LevelLogic::Enums::IsWalkable(level[p]); };
  NodeAt(*start);
  // NodeAt appends to nodes while this loop runs, so the list doubles as the work queue. Indexing
  // is needed because an append can move the elements and would invalidate iterators and
  // references.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (Direction d : AllMoveDirections) {
      Bits mowed(ResourceCount());
      std::optional<Engine::Vector2Int> last;
      GameLogic::LevelLogic::WalkRun(level.Dimensions(), nodes[i].position, d, walkable, [&](Engine::Vector2Int p) {
        last = p;
        if (resourceBits[p] >= 0) mowed.Set(resourceBits[p]);
      });
      // No cell was visited, so the piece is blocked at once and there is no run to store.
      if (!last) continue;
      const int to = NodeAt(*last);
      nodes[i].runs.push_back({d, to, std::move(mowed)});
    }
  }
}

int StopGraph::NodeAt(Engine::Vector2Int position) {
  // A reference into the grid, so that the new index is recorded for the next lookup; -1 marks a
  // cell without a node.
  int& index = nodeIndex[position];
  if (index < 0) {
    index = static_cast<int>(nodes.size());
    nodes.push_back({position, {}});
  }
  return index;
}

// Breadth-first search, so the first run to reach a node lies on a shortest route. Needs a graph
// with a start; for the start itself the route is empty.
std::vector<Direction> StopGraph::RouteTo(int node) const {
  std::vector<int> from(nodes.size(), -1);
  std::vector<Direction> via(nodes.size(), Direction::None);
  std::deque<int> queue{Start};
  // Pointing the start at itself marks it as visited, so no run back to it can overwrite the
  // entry.
  from[Start] = Start;
  while (!queue.empty()) {
    const int n = queue.front();
    queue.pop_front();
    for (const Run& run : nodes[static_cast<std::size_t>(n)].runs)
      if (from[static_cast<std::size_t>(run.to)] < 0) {
        from[static_cast<std::size_t>(run.to)] = n;
        via[static_cast<std::size_t>(run.to)] = run.direction;
        queue.push_back(run.to);
      }
  }
  std::vector<Direction> route;
  // Follows the links from the target back to the start, which yields the swipes last to first.
  for (int n = node; n != Start; n = from[static_cast<std::size_t>(n)])
    route.push_back(via[static_cast<std::size_t>(n)]);
  std::reverse(route.begin(), route.end());
  return route;
}

// Runs are one-way, so the answer can differ between two nodes even when one reaches the other.
std::vector<bool> StopGraph::ReachableFrom(int node) const {
  std::vector<bool> seen(nodes.size(), false);
  std::vector<int> stack{node};
  seen[static_cast<std::size_t>(node)] = true;
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    for (const Run& run : nodes[static_cast<std::size_t>(n)].runs)
      if (!seen[static_cast<std::size_t>(run.to)]) {
        seen[static_cast<std::size_t>(run.to)] = true;
        stack.push_back(run.to);
      }
  }
  return seen;
}

}  // namespace Tools::Levels
