#pragma once
// A blocking cell that may carry one decoration, drawn anew each time it is placed.
#include "game/level/LevelCells/Environments.h"
#include "game/level/LevelCells/LevelCell.h"

namespace GameLogic::LevelLogic::LevelCells {

class BarrierLevelCell final : public LevelCell {
 public:
  // Editor fields.
  Engine::Ref<Environments> environments;
  float showEnvironmentProbability = 50;  // percent

  void Init() override;
};

}  // namespace GameLogic::LevelLogic::LevelCells
