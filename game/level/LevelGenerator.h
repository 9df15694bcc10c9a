#pragma once
// Builds the current level's cells under the level-centre node from a type grid. Cells are
// pooled by type and only deactivated between levels, so levels that fit the pool create
// no object at all. A rebuild takes the same cells a clear-then-build would (per type, the first
// pooled cells in pool order), but a cell the old level used and the new one takes again stays
// switched on; only the cells left over are switched off, after the build.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/level/DataBase/ParserToDataBaseConverter.h"
#include "game/level/ILevelSolver.h"

namespace GameLogic::LevelLogic {

class LevelLogicSettings;

class LevelGenerator {
 public:
  explicit LevelGenerator(Engine::GameObject* centerOfLevel);

  // Checks that every type the level uses has a template before the old level is cleared, so a
  // broken template table leaves the old level standing; throws "A prefab is null!" naming the
  // type. A failure part-way leaves no level (and no null cell) behind.
  void MakeNewLevel(const DataBase::LevelGrid& typeLevelPreview);
  void Clear();

  const std::shared_ptr<const CellGrid>& ActualLevel() const { return actualLevel; }
  Engine::Vector2Int DimensionsOfActualLevel() const { return dimensionsOfActualLevel; }
  Engine::Vector2Int CoordinatesOfStartPosition() const { return coordinatesOfStartPosition; }
  int AmountWalkableCells() const { return amountWalkableCells; }
  // World position of the start cell; throws when no level is built.
  Engine::Vector3 StartPosition() const;
  using CellList = std::vector<Engine::Ref<LevelCells::LevelCell>>;
  // Every cell ever created, indexed by the type it was created for.
  const std::array<CellList, Enums::TypeLevelItemCount>& Pool() const { return pool; }

 private:
  const LevelLogicSettings& Settings() const;
  void CheckTemplates(const DataBase::LevelGrid& level) const;
  void Place(CellGrid& level, int column, int row, Enums::TypeLevelItem type, float scale);
  LevelCells::LevelCell* GetCell(Enums::TypeLevelItem type);
  void ReleaseLeftovers();
  LevelCells::LevelCell* CreateNewCell(Enums::TypeLevelItem type);

  Engine::Ref<Engine::GameObject> centerOfLevel;
  std::array<CellList, Enums::TypeLevelItemCount> pool;
  // Per type, where the scan for a free cell starts during one build: every cell before it was
  // taken by this build, so the scan still finds the first inactive cell, without rescanning
  // the taken ones for each cell of a large level.
  std::array<std::size_t, Enums::TypeLevelItemCount> scanStart{};
  // Per pooled cell (same index as pool): whether the current level holds it, and whether the
  // level before the running build did (so it may be taken although it is switched on).
  std::array<std::vector<std::uint8_t>, Enums::TypeLevelItemCount> inUse, heldBefore;
  std::shared_ptr<const CellGrid> actualLevel;
  Engine::Vector2Int dimensionsOfActualLevel;
  Engine::Vector2Int coordinatesOfStartPosition;
  int amountWalkableCells = 0;
};

}  // namespace GameLogic::LevelLogic
