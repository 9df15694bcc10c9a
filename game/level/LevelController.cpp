/*
 * Loads the level database, then turns a level index into a built field and a solver for it. Init
 * must run before MakeNewLevel, which checks the type grid, lets the generator place the cells and
 * hands the resulting grid, size and start to a fresh solver. A rejected level goes through Fail,
 * which stores the error before throwing, so LoadError() and the exception agree.
 */
#include "game/level/LevelController.h"

#include "engine/core/Log.h"
#include "game/level/LevelLogicSettings.h"
#include "game/level/LevelSolver.h"

namespace GameLogic::LevelLogic {

using DataBase::LevelLoadError;
using DataBase::LevelLoadException;

namespace {

int Count(const DataBase::LevelGrid& level, Enums::TypeLevelItem type) {
  int found = 0;
  for (int c = 0; c < level.Columns(); ++c)
    for (int r = 0; r < level.Rows(); ++r) found += level(c, r) == type;
  return found;
}

}  // namespace

void LevelController::Init() {
  loadError.reset();
  try {
    levelsDataBase = std::make_unique<DataBase::LevelsDataBase>();
    // A load that throws nothing can still yield no level; an empty file name tells the null asset
    // apart from a named file without levels.
    if (levelsDataBase->AmountLevels() == 0)
      loadError = levelsDataBase->FileName().empty()
                      ? LevelLoadError{"", 0, "textAsset is null: the level settings name no level file"}
                      : LevelLoadError{levelsDataBase->FileName(), 0, "the level file holds no level"};
  } catch (const LevelLoadException& e) {
    // When Init is repeated, a throwing constructor leaves the earlier database in place, so it is
    // dropped here to agree with the stored error.
    levelsDataBase.reset();
    loadError = e.Error();
    Engine::Log::Error("{}", e.what());
  }
  // Made even after a failed load; MakeNewLevel then stops at the missing or empty database and
  // reports the stored error again.
  levelGenerator = std::make_unique<LevelGenerator>(centerOfLevel.Get());
}

void LevelController::MakeNewLevel(std::int64_t level) {
  if (!levelsDataBase || levelsDataBase->AmountLevels() == 0 || !levelGenerator)
    Fail(loadError ? *loadError : LevelLoadError{"", 0, "the level controller has not been initialised"});
  const DataBase::LevelGrid& grid = levelsDataBase->GetLevel(level);
  const DataBase::LevelSource& source = levelsDataBase->GetSource(level);
  // Without a start the piece would stand on the previous level's start coordinates.
  const int starts = Count(grid, Enums::TypeLevelItem::StartPosition);
  if (starts == 0) Fail({source.file, source.headerLine, "level \"" + source.name + "\" has no start cell"});
  // A level is won by mowing its last grass cell: without one it could never be left, and the
  // game has no restart or skip.
  if (Count(grid, Enums::TypeLevelItem::Resource) == 0)
    Fail({source.file, source.headerLine, "level \"" + source.name + "\" has no grass cell, so it can never be won"});
  if (starts > 1)
    Engine::Log::Warning("{}:{}: level \"{}\" has {} start cells; the last one is used", source.file, source.headerLine,
                         source.name, starts);
  try {
    levelGenerator->MakeNewLevel(grid);
  } catch (const std::runtime_error& e) {
    Fail({"", 0, e.what()});
  }
  auto solver = std::make_unique<LevelLogic::LevelSolver>();
  solver->Init(levelGenerator->ActualLevel(), levelGenerator->DimensionsOfActualLevel());
  solver->SetPlayerCoordinates(levelGenerator->CoordinatesOfStartPosition());
  // The new solver takes over only once it is fully set up. This destroys the old one, so callers
  // must fetch LevelSolver() again after each build.
  levelSolver = std::move(solver);
  loadError.reset();
}

Engine::Vector3 LevelController::StartPosition() const {
  if (!levelGenerator) throw std::logic_error("the level controller has not been initialised");
  return levelGenerator->StartPosition();
}

int LevelController::AmountCellsWithResources() const {
  return levelGenerator ? levelGenerator->AmountWalkableCells() : 0;
}

void LevelController::Fail(LevelLoadError error) {
  Engine::Log::Error("{}", error.Text());
  // Copied, not moved, because the exception below still needs the error.
  loadError = error;
  throw LevelLoadException(std::move(error));
}

}  // namespace GameLogic::LevelLogic
