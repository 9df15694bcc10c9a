#pragma once
// The level settings asset: the level file, cell size, step time, swipe threshold and the cell
// templates by type. One instance, loaded on first use from GameLogic/LevelLogic/LevelLogicSettings.
#include <vector>

#include "engine/core/Resources.h"
#include "game/foundation/singletons/SingletonScriptableObject.h"
#include "game/level/Enums/TypeLevelItem.h"

namespace GameLogic::LevelLogic {

struct LevelItemsDictionaryElement {
  Enums::TypeLevelItem Type = Enums::TypeLevelItem::None;
  // Cell templates: each builds an object whose root carries a LevelCell of this type.
  std::vector<Engine::Ref<Engine::Template>> Prefabs;
};

class LevelLogicSettings final : public Kestrova::Helpers::Singletons::SingletonScriptableObject<LevelLogicSettings> {
 public:
  // Editor fields (set by content).
  Engine::Ref<Engine::TextAsset> fileWithLevels;
  float scaleOfCell = 1;
  float timeMovingToNextCell = 1;
  float swipeForce = 30;  // squared screen pixels per drag step
  std::vector<LevelItemsDictionaryElement> levelItemsDictionary;

  const Engine::TextAsset* FileOfLevels() const { return fileWithLevels.Get(); }
  float ScaleOfCell() const { return scaleOfCell; }
  float TimeMovingToNextCell() const { return timeMovingToNextCell; }
  float SwipeForce() const { return swipeForce; }

  // One of the type's templates, chosen uniformly at random; null when the type has none.
  const Engine::Template* GetCellPrefab(Enums::TypeLevelItem type) const;
  // The templates of the first element for the type, or null when no element has the type.
  const std::vector<Engine::Ref<Engine::Template>>* CellPrefabs(Enums::TypeLevelItem type) const;
};

}  // namespace GameLogic::LevelLogic
