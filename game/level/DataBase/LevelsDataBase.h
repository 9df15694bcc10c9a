#pragma once
// The read-only array of level grids, in file order. Indices past the last level start again
// from the first, so play never runs out of levels.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/DataBase/ParserToDataBaseConverter.h"

namespace Engine {
class TextAsset;
}

namespace GameLogic::LevelLogic::DataBase {

// Where a level came from, for messages about it.
struct LevelSource {
  std::string file;
  std::string name;
  int headerLine = 0;
};

class LevelsDataBase {
 public:
  // Reads the level file of the level settings asset.
  LevelsDataBase();
  explicit LevelsDataBase(const Engine::TextAsset* textAsset);
  explicit LevelsDataBase(const Parser::LevelsParser& parser);

  int AmountLevels() const { return static_cast<int>(typeLevels.size()); }
  // The stored grid at levelIndex wrapped into [0, AmountLevels), also for negative indices.
  // Throws LevelLoadException when there is no level at all.
  const LevelGrid& GetLevel(std::int64_t levelIndex) const;
  const LevelSource& GetSource(std::int64_t levelIndex) const;
  int WrapIndex(std::int64_t levelIndex) const;
  const std::string& FileName() const { return fileName; }

 private:
  std::vector<LevelGrid> typeLevels;
  std::vector<LevelSource> sources;
  std::string fileName;
};

}  // namespace GameLogic::LevelLogic::DataBase
