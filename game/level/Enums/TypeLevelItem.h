#pragma once
// The type of one level cell, read from the level file's codes "" / "B" / "S" / "1".
#include <string_view>

namespace GameLogic::LevelLogic::Enums {

enum class TypeLevelItem { None = 0, Barrier = 1, StartPosition = 2, Resource = 3 };

inline constexpr int TypeLevelItemCount = 4;

// The piece can stand on and run over start and grass cells; everything else stops it.
constexpr bool IsWalkable(TypeLevelItem type) {
  return type == TypeLevelItem::StartPosition || type == TypeLevelItem::Resource;
}

constexpr std::string_view ToString(TypeLevelItem type) {
  switch (type) {
    case TypeLevelItem::None:
      return "None";
    case TypeLevelItem::Barrier:
      return "Barrier";
    case TypeLevelItem::StartPosition:
      return "StartPosition";
    case TypeLevelItem::Resource:
      return "Resource";
  }
  return "?";
}

}  // namespace GameLogic::LevelLogic::Enums
