#pragma once
// Grid steps of swipe directions: x along columns, y along rows.
#include "engine/core/Math.h"
#include "game/level/Enums/Direction.h"

namespace GameLogic::LevelLogic {

struct DirectionExtensions {
  static constexpr Engine::Vector2Int ToVector2Int(Enums::Direction direction) {
    switch (direction) {
      case Enums::Direction::Left:
        return {-1, 0};
      case Enums::Direction::Right:
        return {1, 0};
      case Enums::Direction::Top:
        return {0, 1};
      case Enums::Direction::Down:
        return {0, -1};
      case Enums::Direction::None:
        break;
    }
    return {0, 0};
  }
};

}  // namespace GameLogic::LevelLogic
