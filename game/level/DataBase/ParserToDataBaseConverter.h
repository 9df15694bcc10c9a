#pragma once
// Maps the parser's raw cell codes to cell types, level by level.
#include <optional>
#include <string>
#include <vector>

#include "game/level/DataBase/Parser/LevelsParser.h"
#include "game/level/Enums/TypeLevelItem.h"

namespace GameLogic::LevelLogic::DataBase {

using LevelGrid = Grid2D<Enums::TypeLevelItem>;

class ParserToDataBaseConverter {
 public:
  explicit ParserToDataBaseConverter(const Parser::LevelsParser& parser) : parser(parser) {}

  std::vector<LevelGrid> Convert() const;
  // Exact, case-sensitive match of the whole cell text; anything else (and an absent cell) is None.
  static Enums::TypeLevelItem GetMatch(const std::optional<std::string>& code);

 private:
  const Parser::LevelsParser& parser;
};

}  // namespace GameLogic::LevelLogic::DataBase
