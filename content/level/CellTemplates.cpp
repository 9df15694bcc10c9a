/*
 * Supplies the builders for the lawn's cells and files each one under its LevelPaths key. A
 * builder makes a root object under the given parent, puts a cell component on that same root,
 * fills in the cell's type and its visual children, and returns the root. The two barrier variants
 * share one builder and the three grass-like cells share another. The lambdas in Register bind the
 * arguments that differ, because a template is called with nothing but the parent.
 */
#include "content/level/CellTemplates.h"

#include <initializer_list>
#include <string>

#include "content/level/CellLooks.h"
#include "content/level/LevelContent.h"
#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/EmptyLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"

namespace Content::LevelCellTemplates {
namespace {

using namespace GameLogic::LevelLogic::LevelCells;
using Engine::GameObject;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

// A gap in the lawn: nothing stands there, the garden bed shows through.
GameObject* EmptyCell(GameObject* parent) {
  auto* root = GameObject::Create("EmptyCell", parent);
  root->AddComponent<EmptyLevelCell>()->typeCell = TypeLevelItem::None;
  return root;
}

// A barrier tile whose decorations are its direct children. The switcher sits on the tile itself,
// so Init's quarter turns turn the whole (square) tile; one node fewer per barrier keeps level
// rebuilds cheap.
GameObject* BarrierCell(GameObject* parent, const char* name, CellLooks::BarrierKind kind,
                        std::initializer_list<CellLooks::Decoration> decorations) {
  auto* root = GameObject::Create(name, parent);
  CellLooks::BarrierBody(root, kind);
  auto* cell = root->AddComponent<BarrierLevelCell>();
  cell->typeCell = TypeLevelItem::Barrier;
  cell->showEnvironmentProbability = 50;
  cell->environments = root->AddComponent<Environments>();
  // Every listed decoration is built for every barrier, so a wall cell gets two children and a
  // hedge cell four. The barrier kind is passed along because a decoration is made for the body it
  // stands on.
  for (CellLooks::Decoration decoration : decorations)
    cell->environments->environments.emplace_back(CellLooks::MakeDecoration(root, decoration, kind));
  return root;
}

GameObject* GrassCell(GameObject* parent, const char* name, TypeLevelItem type, bool alternate) {
  auto* root = GameObject::Create(name, parent);
  auto* cell = root->AddComponent<GrassLevelCell>();
  cell->typeCell = type;
  // The type alone selects the start looks, and the alternate flag is then ignored, so the false
  // passed for StartCell has no effect.
  bool start = type == TypeLevelItem::StartPosition;
  CellLooks::GrassLooks looks = start ? CellLooks::StartLooks(root) : CellLooks::Grass(root, alternate);
  cell->uncutGrass = looks.uncut;
  cell->cutGrass = looks.cut;
  // Refresh comes last, once the type and both looks are assigned, so that it never runs on a
  // half-filled cell.
  cell->Refresh();
  return root;
}

}  // namespace

void Register(Engine::ResourceStore& assets) {
  using CellLooks::BarrierKind;
  using CellLooks::Decoration;
  assets.AddTemplate(LevelPaths::EmptyCell, EmptyCell);
  assets.AddTemplate(LevelPaths::RockBarrierCell, [](GameObject* parent) {
    return BarrierCell(parent, "RockBarrierCell", BarrierKind::Wall, {Decoration::Rock, Decoration::Boulder});
  });
  assets.AddTemplate(LevelPaths::PlantBarrierCell, [](GameObject* parent) {
    return BarrierCell(parent, "PlantBarrierCell", BarrierKind::Hedge,
                       {Decoration::Bush, Decoration::Tree, Decoration::Flowers, Decoration::Stump});
  });
  assets.AddTemplate(LevelPaths::GrassCell,
                     [](GameObject* parent) { return GrassCell(parent, "GrassCell", TypeLevelItem::Resource, false); });
  // Both shades build objects named "GrassCell" with the same type. The template path and the
  // looks differ, so code that searches by object name cannot tell them apart.
  assets.AddTemplate(LevelPaths::GrassCellAlt,
                     [](GameObject* parent) { return GrassCell(parent, "GrassCell", TypeLevelItem::Resource, true); });
  assets.AddTemplate(LevelPaths::StartCell, [](GameObject* parent) {
    return GrassCell(parent, "StartCell", TypeLevelItem::StartPosition, false);
  });
}

}  // namespace Content::LevelCellTemplates
