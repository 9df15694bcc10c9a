#pragma once
// The level benchmarks' garden of any size: a hedge round a lawn with a rock on every fifth cell,
// the mower starting in the corner.
#include "game/level/DataBase/ParserToDataBaseConverter.h"

namespace Bench {

inline GameLogic::LevelLogic::DataBase::LevelGrid Garden(int columns, int rows) {
  using GameLogic::LevelLogic::Enums::TypeLevelItem;
  GameLogic::LevelLogic::DataBase::LevelGrid grid(columns, rows, TypeLevelItem::Resource);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (c == 0 || r == 0 || c == columns - 1 || r == rows - 1 || (c * 7 + r * 3) % 5 == 0)
        grid(c, r) = TypeLevelItem::Barrier;
  grid(1, 1) = TypeLevelItem::StartPosition;
  return grid;
}

}  // namespace Bench
