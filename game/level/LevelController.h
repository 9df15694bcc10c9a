#pragma once
// The scene component that owns the level model: the level database, the cell generator and the
// current level's solver.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/level/DataBase/LevelsDataBase.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelGenerator.h"

namespace GameLogic::LevelLogic {

class LevelController final : public Engine::Component, public ILevelController {
 public:
  // Editor field: parent of all cells.
  Engine::Ref<Engine::GameObject> centerOfLevel;

  // Reads the level file. A file that breaks the format logs its file:line message and leaves
  // no database; LoadError() then says why.
  void Init();

  void MakeNewLevel(std::int64_t level) override;
  Engine::Vector3 StartPosition() const override;
  int AmountCellsWithResources() const override;
  ILevelSolver* LevelSolver() const override { return levelSolver.get(); }
  const DataBase::LevelLoadError* LoadError() const override { return loadError ? &*loadError : nullptr; }

  const DataBase::LevelsDataBase* LevelsDataBase() const { return levelsDataBase.get(); }
  const LevelGenerator* Generator() const { return levelGenerator.get(); }

 private:
  [[noreturn]] void Fail(DataBase::LevelLoadError error);

  std::unique_ptr<DataBase::LevelsDataBase> levelsDataBase;
  std::unique_ptr<LevelGenerator> levelGenerator;
  std::unique_ptr<ILevelSolver> levelSolver;
  std::optional<DataBase::LevelLoadError> loadError;  // cleared by a successful build
};

}  // namespace GameLogic::LevelLogic
