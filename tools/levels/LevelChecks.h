#pragma once
// `check` over a whole level file: the game's own parser, then every level analysed.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/levels/LevelSearch.h"

namespace Tools::Levels {

struct CheckOutcome {
  int levels = 0;
  int levelsWithProblems = 0;
  bool fileError = false;          // the file could not be parsed at all
  std::vector<std::string> lines;  // what `check` prints, file:line first
  bool Ok() const { return !fileError && levels > 0 && levelsWithProblems == 0; }
};

CheckOutcome CheckLevels(const std::string& text, const std::string& fileName,
                         std::size_t maxStates = DefaultMaxStates);

// "column 3, row 2" style coordinates shared by the tool's messages.
std::string CellText(Engine::Vector2Int cell);
std::string SwipesText(const std::vector<Direction>& swipes);

}  // namespace Tools::Levels
