// Drawing's own cost on the largest shipped level (12x16) with the mower running: the scene
// mesher alone (snapshot to screen triangles, 540x960), and the game's whole share of a windowed
// frame — the frame's work, the render snapshot with its UI, and the mesher — everything but the
// pixels the video driver fills.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiCollector.h"
#include "frontend/mesh/SceneMesher.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerObject.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/level/LevelController.h"
#include "game/save/facade/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {
using GameLogic::LevelLogic::Enums::Direction;

struct LargestLevelScene {
  LargestLevelScene() {
    Engine::Screen::SetSize(540, 960);
    fixture.StartGameScene();
    game = Engine::FindObjectOfType<GameLogic::GameController>();
    auto* levels = Engine::FindObjectOfType<GameLogic::LevelLogic::LevelController>()->LevelsDataBase();
    int best = 0;
    for (int i = 0; i < levels->AmountLevels(); ++i)
      if (levels->GetLevel(i).Columns() * levels->GetLevel(i).Rows() >
          levels->GetLevel(best).Columns() * levels->GetLevel(best).Rows())
        best = i;
    CoreScripts::PlayerData::PlayerData::DataProgress()->SetCurrentLevelIndex(best);
    game->CreateNewLevel();
    fixture.test().Step(30);
  }
  // Keeps the mower running: tries the four directions until one starts a run.
  void KeepMoving() {
    const Direction turns[] = {Direction::Left, Direction::Top, Direction::Right, Direction::Down};
    for (int tries = 0; tries < 4 && !game->Player()->IsMoving(); ++tries)
      Helpers::Detectors::SwipeDetector::SwipingEvent().Raise(turns[next++ % 4]);
  }
  void Collect(Engine::RenderFrame& frame) {
    Engine::CollectRenderFrame(fixture.test().world(), frame);
    Engine::UI::UiCollector::Collect(fixture.test().world(), frame);
  }
  Testing::GameFixture fixture;
  GameLogic::GameController* game = nullptr;
  int next = 0;
};

const Engine::Rect kViewport(0, 0, 540, 960);

void BM_SceneMesherLargestLevel(benchmark::State& state) {
  LargestLevelScene scene;
  scene.KeepMoving();
  scene.fixture.test().Step(3);
  Engine::RenderFrame frame;
  scene.Collect(frame);
  Frontend::SceneMesher mesher;
  std::vector<Frontend::ScreenTriangle> triangles;
  for (auto _ : state) {
    mesher.Build(frame, kViewport, triangles);
    benchmark::DoNotOptimize(triangles.data());
  }
  state.counters["items"] = static_cast<double>(frame.items.size());
  state.counters["triangles"] = static_cast<double>(triangles.size());
}
BENCHMARK(BM_SceneMesherLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_GameShareOfAWindowedFrame(benchmark::State& state) {
  LargestLevelScene scene;
  Engine::RenderFrame frame;
  Frontend::SceneMesher mesher;
  std::vector<Frontend::ScreenTriangle> triangles;
  for (auto _ : state) {
    if (!scene.game->Player()->IsMoving()) {
      state.PauseTiming();
      scene.KeepMoving();
      state.ResumeTiming();
    }
    scene.fixture.test().Step();
    frame = Engine::RenderFrame{};
    scene.Collect(frame);
    mesher.Build(frame, kViewport, triangles);
    benchmark::DoNotOptimize(triangles.data());
  }
}
BENCHMARK(BM_GameShareOfAWindowedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
