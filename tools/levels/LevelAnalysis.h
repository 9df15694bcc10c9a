#pragma once
// Whether a level is fit to ship: one start, every grass cell reachable, and no trap. The game
// has no restart, so a swipe sequence that leaves grass out of reach would lock the player out.
//
// Runs do not depend on what is mowed, so the stop positions form a fixed directed graph. When
// that graph (over the positions reachable from the start, the start itself left out when no
// run ever ends on it again) is strongly connected, the player can always get anywhere again, and
// the level is solvable from every reachable state exactly when each first run out of the start,
// together with all runs between those positions, covers every grass cell.
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelSearch.h"

namespace Tools::Levels {

struct Trap {
  std::vector<Direction> swipes;                   // from the start into the trap
  std::optional<Engine::Vector2Int> lostPosition;  // a stop position out of reach afterwards
  std::vector<Engine::Vector2Int> lostGrass;       // grass that can no longer be mowed afterwards
};

struct LevelReport {
  int columns = 0;
  int rows = 0;
  int resources = 0;
  int starts = 0;
  std::vector<Engine::Vector2Int> unreachableResources;  // crossed by no run at all
  bool stronglyConnected = false;
  std::optional<Trap> trap;                       // the first trap found, if any
  SearchStatus solvable = SearchStatus::Unknown;  // from the start
  std::size_t searchedStates = 0;                 // 0 when the graph settled it without search

  bool TrapFree() const { return !trap.has_value(); }
  bool Ok() const {
    return starts == 1 && unreachableResources.empty() && stronglyConnected && TrapFree() &&
           solvable == SearchStatus::Solved;
  }
};

LevelReport Analyse(const LevelGrid& level, std::size_t maxStates = DefaultMaxStates);

}  // namespace Tools::Levels
