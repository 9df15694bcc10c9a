/*
 * Builds a level by taking one pooled cell per grid position and creating a cell only when its
 * type's pool has none left. A build checks the templates, turns the old level's usage flags into
 * heldBefore, places the cells column by column, then switches off what was not taken again. The
 * pool, inUse and heldBefore share indexes within a type, so pool entries are never removed or
 * reordered. The new grid is published only after the whole build succeeds.
 */
#include "game/level/LevelGenerator.h"

#include <stdexcept>
#include <string>

#include "engine/core/Resources.h"
#include "game/level/LevelCells/LevelCell.h"
#include "game/level/LevelLogicSettings.h"

namespace GameLogic::LevelLogic {

using Enums::TypeLevelItem;
using LevelCells::LevelCell;

namespace {

std::runtime_error PrefabError(TypeLevelItem type, const std::string& what) {
  return std::runtime_error("A prefab is null! " + what + " for " + std::string(Enums::ToString(type)) + " cells");
}

}  // namespace

LevelGenerator::LevelGenerator(Engine::GameObject* centerOfLevel) : centerOfLevel(centerOfLevel) {}

const LevelLogicSettings& LevelGenerator::Settings() const {
  const LevelLogicSettings* settings = LevelLogicSettings::Instance();
  if (!settings) throw std::runtime_error("A prefab is null! There are no level settings to take cell templates from");
  return *settings;
}

// Each type is looked up once, at its first appearance, so even a 12x16 level with 192 cells needs
// at most four lookups. One null entry in a type's list rejects the level, whichever template
// would have been picked.
void LevelGenerator::CheckTemplates(const DataBase::LevelGrid& level) const {
  const LevelLogicSettings& settings = Settings();
  bool checked[Enums::TypeLevelItemCount] = {};
  for (int c = 0; c < level.Columns(); ++c)
    for (int r = 0; r < level.Rows(); ++r) {
      const TypeLevelItem type = level(c, r);
      bool& done = checked[static_cast<int>(type)];
      if (done) continue;
      done = true;
      const auto* prefabs = settings.CellPrefabs(type);
      if (!prefabs || prefabs->empty()) throw PrefabError(type, "LevelLogicSettings has no cell template");
      for (const auto& prefab : *prefabs)
        if (!prefab) throw PrefabError(type, "LevelLogicSettings lists a missing cell template");
    }
}

void LevelGenerator::MakeNewLevel(const DataBase::LevelGrid& typeLevelPreview) {
  CheckTemplates(typeLevelPreview);
  const float scale = Settings().ScaleOfCell();
  // From here on the old level is given up; whatever can be checked in advance has to come before
  // this line.
  actualLevel.reset();
  amountWalkableCells = 0;
  scanStart.fill(0);
  // The old level's flags become heldBefore, and inUse restarts at zero with one entry per pooled
  // cell. If the old level held grass cells 0 to 4 and the new one needs three, 0 to 2 are taken
  // again while still switched on, and ReleaseLeftovers switches off 3 and 4.
  for (std::size_t type = 0; type < pool.size(); ++type) {
    heldBefore[type].swap(inUse[type]);
    inUse[type].assign(pool[type].size(), 0);
  }
  dimensionsOfActualLevel = typeLevelPreview.Dimensions();
  auto level = std::make_shared<CellGrid>(typeLevelPreview.Columns(), typeLevelPreview.Rows(), nullptr);
  try {
    for (int i = 0; i < typeLevelPreview.Columns(); ++i)
      for (int j = 0; j < typeLevelPreview.Rows(); ++j) Place(*level, i, j, typeLevelPreview(i, j), scale);
  } catch (...) {
    // Clearing the flags first makes ReleaseLeftovers treat every cell of the old level as left
    // over; the loop after it switches off those already placed in the new grid, including newly
    // created ones.
    for (auto& used : inUse) used.assign(used.size(), 0);  // a failed build leaves no level
    ReleaseLeftovers();
    for (int i = 0; i < level->Columns(); ++i)
      for (int j = 0; j < level->Rows(); ++j)
        if (LevelCell* cell = (*level)(i, j); Engine::IsLive(cell)) cell->gameObject().SetActive(false);
    amountWalkableCells = 0;
    throw;
  }
  ReleaseLeftovers();
  actualLevel = std::move(level);
}

// Switches off the cells the old level held and the new one did not take.
void LevelGenerator::ReleaseLeftovers() {
  for (std::size_t type = 0; type < pool.size(); ++type) {
    for (std::size_t i = 0; i < heldBefore[type].size(); ++i)
      if (heldBefore[type][i] && !inUse[type][i])
        if (LevelCell* cell = pool[type][i].Get()) cell->gameObject().SetActive(false);
    heldBefore[type].clear();
  }
}

// With several start cells the coordinates of the last one placed remain, that is the highest
// column and then the highest row, yet each of them adds to the walkable count.
void LevelGenerator::Place(CellGrid& level, int column, int row, TypeLevelItem type, float scale) {
  LevelCell* cell = GetCell(type);
  cell->Init();
  // Half the field's size is subtracted to spread the cells around the centre node: with 4 columns
  // and a scale of 2, the local x values are -4, -2, 0 and 2.
  const float w = static_cast<float>(level.Columns()), h = static_cast<float>(level.Rows());
  cell->transform().SetLocalPosition(
      {scale * static_cast<float>(column) - w * scale / 2, 0, scale * static_cast<float>(row) - h * scale / 2});
  level(column, row) = cell;
  cell->SetCoordinates({column, row});
  if (type == TypeLevelItem::StartPosition) {
    coordinatesOfStartPosition = {column, row};
    ++amountWalkableCells;
  } else if (type == TypeLevelItem::Resource) {
    ++amountWalkableCells;
  }
}

// The grid holds plain pointers, so each cell is checked for being live before it is switched off.
// The flags are zeroed too, or the next build would take these cells as still held.
void LevelGenerator::Clear() {
  if (!actualLevel) return;
  amountWalkableCells = 0;
  for (auto& used : inUse) used.assign(used.size(), 0);
  for (int i = 0; i < actualLevel->Columns(); ++i)
    for (int j = 0; j < actualLevel->Rows(); ++j)
      if (LevelCell* cell = (*actualLevel)(i, j); Engine::IsLive(cell)) cell->gameObject().SetActive(false);
  actualLevel.reset();
}

LevelCell* LevelGenerator::GetCell(TypeLevelItem type) {
  auto& cells = pool[static_cast<std::size_t>(type)];
  std::size_t& start = scanStart[static_cast<std::size_t>(type)];
  auto& used = inUse[static_cast<std::size_t>(type)];
  const auto& held = heldBefore[static_cast<std::size_t>(type)];
  for (std::size_t i = start; i < cells.size(); ++i) {
    LevelCell* live = cells[i].Get();
    // A destroyed cell is skipped but keeps its slot, so the flags of the cells after it still
    // line up.
    if (!live) continue;
    // An active cell may be taken only if the old level held it. The size check covers cells added
    // to the pool after heldBefore was filled.
    const bool wasHeld = i < held.size() && held[i];
    if (!wasHeld && live->gameObject().activeSelf()) continue;  // someone else's use
    start = i + 1;
    used[i] = 1;
    if (!live->gameObject().activeSelf()) live->gameObject().SetActive(true);
    return live;
  }
  LevelCell* created = CreateNewCell(type);
  cells.emplace_back(created);
  used.push_back(1);
  // The scan found nothing free, so later requests for this type in the same build go straight to
  // creating a cell.
  start = cells.size();
  created->gameObject().SetActive(true);
  return created;
}

LevelCell* LevelGenerator::CreateNewCell(TypeLevelItem type) {
  const Engine::Template* prefab = Settings().GetCellPrefab(type);
  if (!prefab) throw PrefabError(type, "LevelLogicSettings has no cell template");
  Engine::GameObject* clone = Engine::Instantiate(prefab, centerOfLevel.Get());
  LevelCell* cell = clone ? clone->GetComponent<LevelCell>() : nullptr;
  if (!cell) {
    // Without this the useless clone would stay under the centre node, as it never enters the
    // pool.
    if (clone) Engine::DestroyImmediate(clone);
    throw PrefabError(type, "the cell template \"" + prefab->GetName() + "\" has no LevelCell component");
  }
  clone->SetActive(false);
  return cell;
}

Engine::Vector3 LevelGenerator::StartPosition() const {
  // The start coordinates outlive a cleared level, so the grid itself must be checked before they
  // are used as an index.
  if (!actualLevel) throw std::logic_error("no level is built, so there is no start position");
  return (*actualLevel)[coordinatesOfStartPosition]->transform().position();
}

}  // namespace GameLogic::LevelLogic
