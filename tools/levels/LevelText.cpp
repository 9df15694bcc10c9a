/*
 * Turns level grids into text in two forms, the tab-separated level file and a spaced drawing for
 * people. For the file, each level is checked and then appended as a header line with one line per
 * row; a level that fails the check throws, so the caller gets no partial text. The two forms keep
 * separate cell codes because an empty cell is an empty string between tabs in the file but a
 * visible dot in the drawing.
 */
#include "tools/levels/LevelText.h"

#include <stdexcept>

namespace Tools::Levels {
namespace {

using GameLogic::LevelLogic::Enums::TypeLevelItem;

const char* FileCode(TypeLevelItem type) {
  switch (type) {
    case TypeLevelItem::Barrier:
      return "B";
    case TypeLevelItem::StartPosition:
      return "S";
    case TypeLevelItem::Resource:
      return "1";
    case TypeLevelItem::None:
      break;
  }
  return "";
}

void CheckWritable(const NamedLevel& level) {
  const LevelGrid& grid = level.grid;
  if (level.name.empty() || level.name == "level" || level.name.find_first_of("\t\r\n") != std::string::npos)
    throw std::invalid_argument("\"" + level.name + "\" cannot be a level name in the level file");
  // Has to come before the cell checks, which read column 0 of each row and the last column of row
  // 0.
  if (grid.Empty()) throw std::invalid_argument("level " + level.name + " has no cell");
  for (int r = 0; r < grid.Rows(); ++r)
    if (grid(0, r) == TypeLevelItem::None)
      throw std::invalid_argument("level " + level.name + ": row " + std::to_string(r) +
                                  " starts with an empty cell, which the level file cannot hold");
  if (grid(grid.Columns() - 1, 0) == TypeLevelItem::None)
    throw std::invalid_argument("level " + level.name +
                                ": the first row ends with an empty cell, so it would not fix the width");
}

}  // namespace

char CodeOf(TypeLevelItem type) {
  switch (type) {
    case TypeLevelItem::Barrier:
      return 'B';
    case TypeLevelItem::StartPosition:
      return 'S';
    case TypeLevelItem::Resource:
      return '1';
    case TypeLevelItem::None:
      break;
  }
  return '.';
}

std::string LevelFileText(const std::vector<NamedLevel>& levels) {
  std::string text;
  for (const NamedLevel& level : levels) {
    CheckWritable(level);
    // The break goes before each level but the first, so the text ends without one.
    if (!text.empty()) text += '\n';
    text += "level\t" + level.name;
    for (int r = 0; r < level.grid.Rows(); ++r) {
      // For a row of B, 1, empty, empty, last drops from 3 to 1 and the row is written as B, tab,
      // 1.
      int last = level.grid.Columns() - 1;
      while (last > 0 && level.grid(last, r) == TypeLevelItem::None) --last;  // trailing empties read the same
      text += '\n';
      for (int c = 0; c <= last; ++c) {
        if (c) text += '\t';
        text += FileCode(level.grid(c, r));
      }
    }
  }
  return text;
}

std::string Drawing(const LevelGrid& level) {
  std::string text;
  for (int r = 0; r < level.Rows(); ++r) {
    for (int c = 0; c < level.Columns(); ++c) {
      if (c) text += ' ';
      text += CodeOf(level(c, r));
    }
    text += '\n';
  }
  return text;
}

}  // namespace Tools::Levels
