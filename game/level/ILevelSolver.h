#pragma once
// Which cells a run of the piece crosses on the current level.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Enums/Direction.h"
#include "game/level/Grid2D.h"

namespace GameLogic::LevelLogic {

namespace LevelCells {
class LevelCell;
class IWalkableCell;
}  // namespace LevelCells

using CellGrid = Grid2D<LevelCells::LevelCell*>;

class ILevelSolver {
 public:
  virtual ~ILevelSolver() = default;
  virtual void Init(std::shared_ptr<const CellGrid> level, Engine::Vector2Int dimensions) = 0;
  virtual void SetPlayerCoordinates(Engine::Vector2Int coordinates) = 0;
  // The cells of the run in walking order, without the cell the piece stands on; empty for None.
  virtual std::vector<LevelCells::IWalkableCell*> GetPath(Enums::Direction dir) const = 0;
};

}  // namespace GameLogic::LevelLogic
