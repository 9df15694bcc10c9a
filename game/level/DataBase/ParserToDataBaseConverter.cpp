/*
 * Turns the parser's optional cell texts into grids of cell types, keeping level order and grid
 * size, so an index means the same level on both sides.
 */
#include "game/level/DataBase/ParserToDataBaseConverter.h"

namespace GameLogic::LevelLogic::DataBase {

using Enums::TypeLevelItem;

std::vector<LevelGrid> ParserToDataBaseConverter::Convert() const {
  std::vector<LevelGrid> levels;
  levels.reserve(static_cast<std::size_t>(parser.Length()));
  for (int i = 0; i < parser.Length(); ++i) {
    const auto& items = parser[i].Items;
    LevelGrid grid(items.Columns(), items.Rows());
    for (int c = 0; c < items.Columns(); ++c)
      for (int r = 0; r < items.Rows(); ++r) grid(c, r) = GetMatch(items(c, r));
    levels.push_back(std::move(grid));
  }
  return levels;
}

TypeLevelItem ParserToDataBaseConverter::GetMatch(const std::optional<std::string>& code) {
  // The absent case must come first, because the comparisons below dereference the optional. A
  // cell such as "b" or "11" matches none of them and ends as None.
  if (!code) return TypeLevelItem::None;
  if (*code == "B") return TypeLevelItem::Barrier;
  if (*code == "S") return TypeLevelItem::StartPosition;
  if (*code == "1") return TypeLevelItem::Resource;
  return TypeLevelItem::None;
}

}  // namespace GameLogic::LevelLogic::DataBase
