#pragma once
// A hole in the field: nothing to show, nothing to walk on.
#include "game/level/LevelCells/LevelCell.h"

namespace GameLogic::LevelLogic::LevelCells {

class EmptyLevelCell final : public LevelCell {
 public:
  void Init() override {}
};

}  // namespace GameLogic::LevelLogic::LevelCells
