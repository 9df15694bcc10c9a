#pragma once
// A walkable cell: grass to mow, or the start cell (which is never mowed).
#include "engine/core/GameObject.h"
#include "game/level/LevelCells/IWalkableCell.h"
#include "game/level/LevelCells/LevelCell.h"

namespace GameLogic::LevelLogic::LevelCells {

class GrassLevelCell final : public LevelCell, public IWalkableCell {
 public:
  // Editor fields: the uncut-grass look and the cut-grass look.
  Engine::Ref<Engine::GameObject> uncutGrass;
  Engine::Ref<Engine::GameObject> cutGrass;

  void Init() override;
  IWalkableCell* AsWalkable() override { return this; }

  Engine::Vector2Int Coordinates() const override { return coordinates; }
  Engine::Vector3 Position() const override;
  bool TryFill() override;
  bool CanFill() const override;

  bool IsPassed() const { return isPassed; }
  // Shows exactly one of the two looks.
  void Refresh();

 private:
  bool isPassed = false;
};

}  // namespace GameLogic::LevelLogic::LevelCells
