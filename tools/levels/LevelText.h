#pragma once
// Levels as text: the level file format (tab-separated, "level" header lines) and a plain
// drawing for people (B barrier, S start, 1 grass, . empty; rows in file order).
#include <string>
#include <vector>

#include "game/level/DataBase/ParserToDataBaseConverter.h"

namespace Tools::Levels {

using GameLogic::LevelLogic::DataBase::LevelGrid;

struct NamedLevel {
  std::string name;
  LevelGrid grid;
};

// The level file text, without a final line break (which would add a row of empty cells).
// Throws std::invalid_argument for a level the file format cannot hold as it is: a row that
// starts with an empty cell (the reader trims it away) or a first row that ends with one (the
// first row fixes the width).
std::string LevelFileText(const std::vector<NamedLevel>& levels);

std::string Drawing(const LevelGrid& level);

char CodeOf(GameLogic::LevelLogic::Enums::TypeLevelItem type);

}  // namespace Tools::Levels
