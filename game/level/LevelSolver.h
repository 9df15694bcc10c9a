#pragma once
// The path solver of one level: runs go as far as they can over start and grass cells.
#include "game/level/ILevelSolver.h"

namespace GameLogic::LevelLogic {

class LevelSolver final : public ILevelSolver {
 public:
  void Init(std::shared_ptr<const CellGrid> level, Engine::Vector2Int dimensions) override;
  void SetPlayerCoordinates(Engine::Vector2Int coordinates) override { playerCoordinates = coordinates; }
  std::vector<LevelCells::IWalkableCell*> GetPath(Enums::Direction dir) const override;

  Engine::Vector2Int PlayerCoordinates() const { return playerCoordinates; }

 private:
  bool IsWalkable(Engine::Vector2Int p) const;

  std::shared_ptr<const CellGrid> actualLevel;  // shared with the generator, only read
  Engine::Vector2Int dimensionsOfActualLevel;
  Engine::Vector2Int playerCoordinates;
};

}  // namespace GameLogic::LevelLogic
