/*
 * Every constructor ends in the one taking a parser, which converts the parsed levels to grids and
 * records where each came from. Lookups then go through WrapIndex, so a grid and its source are
 * found by the same position.
 */
#include "game/level/DataBase/LevelsDataBase.h"

namespace GameLogic::LevelLogic::DataBase {

LevelsDataBase::LevelsDataBase() : LevelsDataBase(Parser::LevelsParser()) {}

LevelsDataBase::LevelsDataBase(const Engine::TextAsset* textAsset) : LevelsDataBase(Parser::LevelsParser(textAsset)) {}

LevelsDataBase::LevelsDataBase(const Parser::LevelsParser& parser)
    : typeLevels(ParserToDataBaseConverter(parser).Convert()), fileName(parser.FileName()) {
  sources.reserve(typeLevels.size());
  // The sources are stored in parser order and must stay in step with typeLevels, since both are
  // indexed alike.
  for (int i = 0; i < parser.Length(); ++i) sources.push_back({fileName, parser[i].Name, parser[i].HeaderLine});
}

int LevelsDataBase::WrapIndex(std::int64_t levelIndex) const {
  // An empty list would otherwise mean a remainder by zero.
  if (typeLevels.empty()) throw LevelLoadException({fileName, 0, "the level file holds no level"});
  // With 5 levels, index 7 gives 2, and index -1 gives (-1 + 5) % 5 = 4, the last level.
  const std::int64_t count = AmountLevels();
  // Same as levelIndex % count for every index >= 0, and never negative.
  return static_cast<int>((levelIndex % count + count) % count);
}

const LevelGrid& LevelsDataBase::GetLevel(std::int64_t levelIndex) const {
  return typeLevels[static_cast<std::size_t>(WrapIndex(levelIndex))];
}

const LevelSource& LevelsDataBase::GetSource(std::int64_t levelIndex) const {
  return sources[static_cast<std::size_t>(WrapIndex(levelIndex))];
}

}  // namespace GameLogic::LevelLogic::DataBase
