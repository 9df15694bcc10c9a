#pragma once
// What the game controller asks of the level model.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/level/DataBase/LevelLoadError.h"
#include "game/level/ILevelSolver.h"

namespace GameLogic::LevelLogic {

class ILevelController {
 public:
  virtual ~ILevelController() = default;
  // Builds the level with this index (wrapped into the file's levels). When it cannot — the file
  // failed to load or holds no level, the level has no start cell, a cell template is missing —
  // it throws LevelLoadException and LoadError() holds what the error screen shows.
  virtual void MakeNewLevel(std::int64_t level) = 0;
  virtual Engine::Vector3 StartPosition() const = 0;
  // Start and resource cells of the current level.
  virtual int AmountCellsWithResources() const = 0;
  // The current level's solver; replaced by every MakeNewLevel.
  virtual ILevelSolver* LevelSolver() const = 0;
  // Why no level can be shown, or null while all is well.
  virtual const DataBase::LevelLoadError* LoadError() const = 0;
};

}  // namespace GameLogic::LevelLogic
