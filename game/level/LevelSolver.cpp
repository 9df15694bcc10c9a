#include "game/level/LevelSolver.h"

#include "game/level/LevelCells/LevelCell.h"
#include "game/level/PathRun.h"

namespace GameLogic::LevelLogic {

void LevelSolver::Init(std::shared_ptr<const CellGrid> level, Engine::Vector2Int dimensions) {
  actualLevel = std::move(level);
  dimensionsOfActualLevel = dimensions;
}

bool LevelSolver::IsWalkable(Engine::Vector2Int p) const {
  if (!actualLevel || !actualLevel->Contains(p)) return false;
  LevelCells::LevelCell* cell = (*actualLevel)[p];
  // Walkability is the cell's own type, not the level file's; a cell that cannot be filled is
  // not walkable whatever its type says.
  return cell && Enums::IsWalkable(cell->TypeCell()) && cell->AsWalkable();
}

std::vector<LevelCells::IWalkableCell*> LevelSolver::GetPath(Enums::Direction dir) const {
  std::vector<LevelCells::IWalkableCell*> path;
  WalkRun(
      dimensionsOfActualLevel, playerCoordinates, dir, [this](Engine::Vector2Int p) { return IsWalkable(p); },
      [&](Engine::Vector2Int p) { path.push_back((*actualLevel)[p]->AsWalkable()); });
  return path;
}

}  // namespace GameLogic::LevelLogic
