#pragma once
// What the player piece and the solver need of a cell that can be walked on.
#include "engine/core/Math.h"

namespace GameLogic::LevelLogic::LevelCells {

class IWalkableCell {
 public:
  virtual ~IWalkableCell() = default;
  virtual Engine::Vector2Int Coordinates() const = 0;
  virtual Engine::Vector3 Position() const = 0;  // world space
  // True when this call filled the cell.
  virtual bool TryFill() = 0;
  // False for start cells and for cells already passed.
  virtual bool CanFill() const = 0;
};

}  // namespace GameLogic::LevelLogic::LevelCells
