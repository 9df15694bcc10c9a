/*
 * Connects the level's content to the world's resource store. The cell templates are registered at
 * once, while the settings object is described by a factory that runs when the asset is first
 * loaded. That factory then loads the level file and resolves each cell type's template paths, so
 * the templates have to be in the store by that time.
 */
#include "content/level/LevelContent.h"

#include <memory>

#include "content/level/CellTemplates.h"
#include "game/level/LevelLogicSettings.h"

namespace Content {
namespace {

using GameLogic::LevelLogic::LevelItemsDictionaryElement;
using GameLogic::LevelLogic::LevelLogicSettings;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

LevelItemsDictionaryElement Row(Engine::ResourceStore& assets, TypeLevelItem type,
                                std::initializer_list<const char*> templates) {
  LevelItemsDictionaryElement element{type, {}};
  // Prefabs keeps the order of the paths, so for Barrier the rock template is entry 0 and the
  // plant template entry 1.
  for (const char* path : templates) element.Prefabs.emplace_back(assets.Load<Engine::Template>(path));
  return element;
}

std::unique_ptr<Engine::Object> MakeSettings(Engine::ResourceStore& assets) {
  auto settings = std::make_unique<LevelLogicSettings>();
  // Without a level file the settings are still created and filled, and fileWithLevels keeps its
  // constructed value.
  if (auto* file = assets.Load<Engine::TextAsset>(LevelPaths::LevelFile)) {
    file->SetName("levels/levels.txt");  // how error messages name it
    settings->fileWithLevels = file;
  }
  settings->scaleOfCell = 1;
  settings->timeMovingToNextCell = 0.1f;  // a brisk slide with a mouse or keys
  settings->swipeForce = 30;
  settings->levelItemsDictionary = {
      Row(assets, TypeLevelItem::None, {LevelPaths::EmptyCell}),
      Row(assets, TypeLevelItem::Barrier, {LevelPaths::RockBarrierCell, LevelPaths::PlantBarrierCell}),
      Row(assets, TypeLevelItem::StartPosition, {LevelPaths::StartCell}),
      Row(assets, TypeLevelItem::Resource, {LevelPaths::GrassCell, LevelPaths::GrassCellAlt}),
  };
  return settings;
}

}  // namespace

void RegisterLevelContent(Engine::World& world) {
  Engine::ResourceStore& assets = world.Assets();
  LevelCellTemplates::Register(assets);
  // The factory outlives this call, so it captures a reference to the world's store and not to
  // anything local.
  assets.AddAsset(LevelLogicSettings::AssetPath(), [&assets] { return MakeSettings(assets); });
}

}  // namespace Content
