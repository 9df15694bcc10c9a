/*
 * Fills a world's assets with four cell templates, a level text and a factory for the settings
 * that tie them together, then fetches the settings for the test. Each template is a recipe that
 * builds a root object with one cell component and the children that kind of cell refers to. All
 * recipes share one counter, so the count in the returned content goes on rising as cells are
 * built later.
 */
#include "tests/game/level/LevelTestContent.h"

#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/EmptyLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"

namespace LevelTesting {

using namespace GameLogic::LevelLogic;
using namespace GameLogic::LevelLogic::LevelCells;
using Enums::TypeLevelItem;

namespace {

// The recipe captures by value, so it can run after this call has returned, while the copied
// pointer still leads to the same counter. `if constexpr` drops the branches for other classes, so
// Cell needs only the members its own branch uses.
template <class Cell>
Engine::Template::Recipe CellRecipe(TypeLevelItem type, std::shared_ptr<int> built, int decorations) {
  return [=](Engine::GameObject* parent) {
    ++*built;
    auto* root = Engine::GameObject::Create("cell", parent);
    auto* cell = root->AddComponent<Cell>();
    cell->typeCell = type;
    if constexpr (std::is_same_v<Cell, GrassLevelCell>) {
      cell->uncutGrass = Engine::GameObject::Create("Uncut", root);
      cell->cutGrass = Engine::GameObject::Create("Cut", root);
    } else if constexpr (std::is_same_v<Cell, BarrierLevelCell>) {
      auto* node = Engine::GameObject::Create("Environments", root);
      cell->environments = node->AddComponent<Environments>();
      for (int i = 0; i < decorations; ++i)
        cell->environments->environments.emplace_back(Engine::GameObject::Create("Decoration", node));
    }
    return root;
  };
}

}  // namespace

TestContent RegisterTestContent(Engine::World& world, const std::string& levelText, int decorations) {
  TestContent content;
  auto& assets = world.Assets();
  assets.AddTemplate("cells/empty", CellRecipe<EmptyLevelCell>(TypeLevelItem::None, content.cellsBuilt, 0));
  assets.AddTemplate("cells/barrier",
                     CellRecipe<BarrierLevelCell>(TypeLevelItem::Barrier, content.cellsBuilt, decorations));
  assets.AddTemplate("cells/grass", CellRecipe<GrassLevelCell>(TypeLevelItem::Resource, content.cellsBuilt, 0));
  assets.AddTemplate("cells/start", CellRecipe<GrassLevelCell>(TypeLevelItem::StartPosition, content.cellsBuilt, 0));
  assets.AddText("levels/test", levelText);
  // The factory keeps a reference to the assets, so they must outlive it. It finds the text and
  // the templates by the paths registered above.
  assets.AddAsset(LevelLogicSettings::AssetPath(), [&assets] {
    auto settings = std::make_unique<LevelLogicSettings>();
    auto* file = assets.Load<Engine::TextAsset>("levels/test");
    file->SetName("test-levels.txt");
    settings->fileWithLevels = file;
    auto row = [&](TypeLevelItem type, const char* path) {
      settings->levelItemsDictionary.push_back(
          {type, {Engine::Ref<Engine::Template>(assets.Load<Engine::Template>(path))}});
    };
    row(TypeLevelItem::None, "cells/empty");
    row(TypeLevelItem::Barrier, "cells/barrier");
    row(TypeLevelItem::Resource, "cells/grass");
    row(TypeLevelItem::StartPosition, "cells/start");
    return settings;
  });
  content.settings = LevelLogicSettings::Instance();
  return content;
}

}  // namespace LevelTesting
