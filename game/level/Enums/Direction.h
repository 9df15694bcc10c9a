#pragma once
// A swipe direction. Top is the next higher row index (further down the level file, +z in the
// world); Down the next lower one.
#include <array>
#include <string_view>

namespace GameLogic::LevelLogic::Enums {

enum class Direction { None = 0, Left = 1, Right = 2, Top = 3, Down = 4 };

inline constexpr std::array<Direction, 4> AllMoveDirections{Direction::Left, Direction::Right, Direction::Top,
                                                            Direction::Down};

constexpr std::string_view ToString(Direction direction) {
  switch (direction) {
    case Direction::None:
      return "None";
    case Direction::Left:
      return "Left";
    case Direction::Right:
      return "Right";
    case Direction::Top:
      return "Top";
    case Direction::Down:
      return "Down";
  }
  return "?";
}

}  // namespace GameLogic::LevelLogic::Enums
