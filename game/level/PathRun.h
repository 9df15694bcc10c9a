#pragma once
// One run of the piece: from a cell, step in a direction until the next cell is off the grid or
// not walkable. The game's solver walks cells with it and the level tools walk type grids, so
// both agree on every run.
#include "engine/core/Math.h"
#include "game/level/DirectionExtensions.h"

namespace GameLogic::LevelLogic {

// Calls visit(p) for every cell of the run in walking order; the cell at `from` is not part of it.
// isWalkable(p) is only asked for cells inside the grid.
template <class IsWalkable, class Visit>
void WalkRun(Engine::Vector2Int dimensions, Engine::Vector2Int from, Enums::Direction direction,
             IsWalkable&& isWalkable, Visit&& visit) {
  const Engine::Vector2Int step = DirectionExtensions::ToVector2Int(direction);
  // None has no step: without this the loop would stand on one walkable cell for ever.
  if (step == Engine::Vector2Int::Zero()) return;
  for (Engine::Vector2Int p = from + step;
       p.x >= 0 && p.y >= 0 && p.x < dimensions.x && p.y < dimensions.y && isWalkable(p); p += step)
    visit(p);
}

}  // namespace GameLogic::LevelLogic
