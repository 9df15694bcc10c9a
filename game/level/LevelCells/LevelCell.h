#pragma once
// Base of every cell component. A template sets typeCell; the level generator places the cell
// and calls Init() each time it is put into a new level.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/Enums/TypeLevelItem.h"

namespace GameLogic::LevelLogic::LevelCells {

class IWalkableCell;

class LevelCell : public Engine::Component {
 public:
  // Editor field, set by the cell's template. The solver decides walkability from it.
  Enums::TypeLevelItem typeCell = Enums::TypeLevelItem::None;

  Enums::TypeLevelItem TypeCell() const { return typeCell; }
  virtual void Init() = 0;
  void SetCoordinates(Engine::Vector2Int value) { coordinates = value; }
  // The cell's walkable face, or null for cells the piece cannot walk on.
  virtual IWalkableCell* AsWalkable() { return nullptr; }

 protected:
  Engine::Vector2Int coordinates;
};

}  // namespace GameLogic::LevelLogic::LevelCells
