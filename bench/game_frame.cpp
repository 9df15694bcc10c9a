// One frame of the game scene on the largest shipped level while the mower runs (no drawing).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/level/LevelController.h"
#include "game/level/LevelLogicSettings.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {
using GameLogic::LevelLogic::Enums::Direction;

// Needs the game scene running, since the LevelController is looked up there and used without a
// null check. Size is columns times rows, and the strict comparison keeps the first of equal
// levels.
int LargestLevel() {
  auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>()->LevelsDataBase();
  int best = 0, bestCells = 0;
  for (int i = 0; i < levels->AmountLevels(); ++i) {
    int cells = levels->GetLevel(i).Columns() * levels->GetLevel(i).Rows();
    if (cells > bestCells) best = i, bestCells = cells;
  }
  return best;
}

void BM_GameSceneFrameWhileTheMowerRuns(benchmark::State& state) {
  Testing::GameFixture fixture;
  fixture.StartGameScene();
  auto* game = Engine::FindObjectOfType<GameLogic::GameController>();
  // The index is set before CreateNewLevel so that the board built is the largest one.
  CoreScripts::PlayerData::PlayerData::DataProgress()->SetCurrentLevelIndex(LargestLevel());
  game->CreateNewLevel();
  // Thirty untimed frames let the new level settle before measuring.
  fixture.test().Step(30);
  const Direction turns[] = {Direction::Left, Direction::Top, Direction::Right, Direction::Down};
  // Carries on across iterations, so each search starts at the direction after the last one tried.
  int next = 0;
  for (auto _ : state) {
    // Swipes are raised with the timer paused, so only the Step below is measured. If none of the
    // four starts a run, that frame is timed with the mower standing.
    if (!game->Player()->IsMoving()) {
      state.PauseTiming();
      // Keep it running: try the four directions until one starts a run.
      for (int tries = 0; tries < 4 && !game->Player()->IsMoving(); ++tries)
        Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(turns[next++ % 4]);
      state.ResumeTiming();
    }
    fixture.test().Step();
  }
}
BENCHMARK(BM_GameSceneFrameWhileTheMowerRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
