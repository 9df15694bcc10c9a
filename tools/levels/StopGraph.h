#pragma once
// The positions the piece can stop on, reachable from the start, and the runs between them.
// Runs never depend on what has been mowed, so this graph is fixed for a level.
#include <optional>
#include <vector>

#include "game/level/DataBase/ParserToDataBaseConverter.h"
#include "game/level/Enums/Direction.h"
#include "tools/levels/Bits.h"

namespace Tools::Levels {

using GameLogic::LevelLogic::DataBase::LevelGrid;
using GameLogic::LevelLogic::Enums::Direction;

struct Run {
  Direction direction;
  int to;      // node index
  Bits mowed;  // resource cells crossed
};

struct StopNode {
  Engine::Vector2Int position;
  std::vector<Run> runs;  // only runs that move
};

class StopGraph {
 public:
  // Builds the graph from the level's start cell (the last one in build order when there are
  // several); an empty graph when there is none.
  explicit StopGraph(const LevelGrid& level);

  const std::vector<StopNode>& Nodes() const { return nodes; }
  int ResourceCount() const { return static_cast<int>(resourceCells.size()); }
  // Resource cell of bit i, and bit of a cell (-1 for a cell that is not a resource).
  Engine::Vector2Int ResourceCell(int bit) const { return resourceCells[static_cast<std::size_t>(bit)]; }
  int ResourceBit(Engine::Vector2Int cell) const { return resourceBits[cell]; }
  bool HasStart() const { return !nodes.empty(); }
  int StartCount() const { return startCount; }
  static constexpr int Start = 0;  // node index of the start

  // Shortest swipe sequence from the start to node, ignoring what is mowed.
  std::vector<Direction> RouteTo(int node) const;
  // Nodes reachable from node (itself included).
  std::vector<bool> ReachableFrom(int node) const;

 private:
  int NodeAt(Engine::Vector2Int position);

  std::vector<StopNode> nodes;
  std::vector<Engine::Vector2Int> resourceCells;
  GameLogic::LevelLogic::Grid2D<int> resourceBits;
  GameLogic::LevelLogic::Grid2D<int> nodeIndex;
  int startCount = 0;
};

}  // namespace Tools::Levels
