/*
 * Finds the templates of a cell type by linear search and draws one of them at random.
 */
#include "game/level/LevelLogicSettings.h"

#include "engine/device/Random.h"

namespace GameLogic::LevelLogic {

const std::vector<Engine::Ref<Engine::Template>>* LevelLogicSettings::CellPrefabs(Enums::TypeLevelItem type) const {
  for (const auto& element : levelItemsDictionary)
    if (element.Type == type) return &element.Prefabs;
  return nullptr;
}

const Engine::Template* LevelLogicSettings::GetCellPrefab(Enums::TypeLevelItem type) const {
  const auto* prefabs = CellPrefabs(type);
  if (!prefabs || prefabs->empty()) return nullptr;
  // The index is used unchecked, so the draw must stay below size().
  return (*prefabs)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(prefabs->size())))].Get();
}

}  // namespace GameLogic::LevelLogic
