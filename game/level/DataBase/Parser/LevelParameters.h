#pragma once
// One level as read from the level file: its name and its raw cell codes.
#include <optional>
#include <string>

#include "game/level/Grid2D.h"

namespace GameLogic::LevelLogic::DataBase::Parser {

struct LevelParameters {
  std::string Name;
  // [column, row]; absent where a row was shorter than the level's first row.
  Grid2D<std::optional<std::string>> Items;
  // Line of the header in the level file (1-based); row r is on line HeaderLine + 1 + r.
  int HeaderLine = 0;

  bool IsEmpty() const { return Name.empty(); }
};

}  // namespace GameLogic::LevelLogic::DataBase::Parser
