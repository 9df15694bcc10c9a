#pragma once
// Reads the level file (tab-separated, one header line per level, then its rows) into an
// ordered list of named string grids. A file that breaks the format throws LevelLoadException
// naming the file, the line and what is wrong.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/DataBase/LevelLoadError.h"
#include "game/level/DataBase/Parser/LevelParameters.h"

namespace Engine {
class TextAsset;
}

namespace GameLogic::LevelLogic::DataBase::Parser {

class LevelsParser {
 public:
  static constexpr std::string_view LevelHeaderName = "level";
  // Far above any level a phone screen can show (the shipped ones are at most 12x16); a bigger
  // one is a damaged or wrong file, and building it would take minutes.
  static constexpr int MaxColumns = 100;
  static constexpr int MaxRows = 100;

  // Reads the level file of the level settings asset.
  LevelsParser();
  // A null asset logs "textAsset is null" and reads no level. The asset's name names the file.
  explicit LevelsParser(const Engine::TextAsset* textAsset);
  LevelsParser(std::string_view text, std::string fileName);

  const LevelParameters& Item(int index) const { return levelsList.at(static_cast<std::size_t>(index)); }
  const LevelParameters& operator[](int index) const { return Item(index); }
  int Length() const { return static_cast<int>(levelsList.size()); }
  const std::string& FileName() const { return fileName; }

 private:
  struct Row {
    std::string text;  // trimmed, with one tab appended
    int line;
  };

  void Read(const Engine::TextAsset* textAsset);
  void ParseValue(std::string_view unparsedString);
  void AppendLevel(const std::string& name, int headerLine, const std::vector<Row>& rows);
  std::string ParseLevelName(std::string_view fromString, int line) const;
  void CheckSize(const std::vector<Row>& rows, int columns, const std::string& levelName) const;
  Grid2D<std::optional<std::string>> ParseLevelItems(const std::vector<Row>& aTargetItemList,
                                                     const std::string& levelName) const;
  [[noreturn]] void Fail(int line, std::string message) const;

  std::vector<LevelParameters> levelsList;
  std::string fileName;
};

}  // namespace GameLogic::LevelLogic::DataBase::Parser
