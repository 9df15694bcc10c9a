#include "content/level/CellTemplates.h"

#include <initializer_list>
#include <string>

#include "content/level/LevelContent.h"
#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/EmptyLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"

namespace Content::LevelCellTemplates {
namespace {

using namespace GameLogic::LevelLogic::LevelCells;
using GameLogic::LevelLogic::Enums::TypeLevelItem;
using Engine::GameObject;

GameObject* EmptyCell(GameObject* parent) {
  auto* root = GameObject::Create("EmptyCell", parent);
  root->AddComponent<EmptyLevelCell>()->typeCell = TypeLevelItem::None;
  return root;
}

// A barrier tile whose decorations are its direct children. The switcher sits on the tile itself,
// so Init's quarter turns turn the whole (square) tile; one node fewer per barrier keeps level
// rebuilds cheap.
GameObject* BarrierCell(GameObject* parent, const char* name, std::initializer_list<const char*> decorations) {
  auto* root = GameObject::Create(name, parent);
  auto* cell = root->AddComponent<BarrierLevelCell>();
  cell->typeCell = TypeLevelItem::Barrier;
  cell->showEnvironmentProbability = 50;
  cell->environments = root->AddComponent<Environments>();
  for (const char* decoration : decorations)
    cell->environments->environments.emplace_back(GameObject::Create(decoration, root));
  return root;
}

GameObject* GrassCell(GameObject* parent, const char* name, TypeLevelItem type) {
  auto* root = GameObject::Create(name, parent);
  auto* cell = root->AddComponent<GrassLevelCell>();
  cell->typeCell = type;
  cell->uncutGrass = GameObject::Create("UncutGrass", root);
  cell->cutGrass = GameObject::Create("CutGrass", root);
  if (type == TypeLevelItem::StartPosition) GameObject::Create("StartMark", root);
  cell->Refresh();
  return root;
}

}  // namespace

void Register(Engine::ResourceStore& assets) {
  assets.AddTemplate(LevelPaths::EmptyCell, EmptyCell);
  assets.AddTemplate(LevelPaths::RockBarrierCell,
                     [](GameObject* parent) { return BarrierCell(parent, "RockBarrierCell", {"Rock", "Boulder"}); });
  assets.AddTemplate(LevelPaths::PlantBarrierCell, [](GameObject* parent) {
    return BarrierCell(parent, "PlantBarrierCell", {"Bush", "Tree", "Flowers", "Stump"});
  });
  assets.AddTemplate(LevelPaths::GrassCell,
                     [](GameObject* parent) { return GrassCell(parent, "GrassCell", TypeLevelItem::Resource); });
  assets.AddTemplate(LevelPaths::StartCell,
                     [](GameObject* parent) { return GrassCell(parent, "StartCell", TypeLevelItem::StartPosition); });
}

}  // namespace Content::LevelCellTemplates
