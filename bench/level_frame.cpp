// The cost of a frame with a level on screen and nothing moving, by level size (12x16, 40x40 and
// 100x99, the largest the level checks accept): the world's frame alone (what a headless run
// pays), and the world's frame with the render snapshot a window draws from.
#include <benchmark/benchmark.h>

#include "bench/Garden.h"
#include "content/level/LevelContent.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderService.h"
#include "game/level/LevelController.h"
#include "game/level/LevelGenerator.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace GameLogic::LevelLogic;

// A level of the benchmark's size built and settled, seen by a camera from above.
struct LevelOnScreen {
  explicit LevelOnScreen(const benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Content::RegisterLevelContent(t.world());
    auto* controller = Engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    controller->centerOfLevel = Engine::GameObject::Create("CenterOfLevel");
    controller->Init();
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag(Engine::Camera::MainCameraTag);
    eye->transform().SetPosition({0, 60, -40});
    eye->transform().SetEulerAngles({55, 0, 0});
    eye->AddComponent<Engine::Camera>()->orthographic = false;
    LevelGenerator(controller->centerOfLevel.Get())
        .MakeNewLevel(Bench::Garden(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    t.Step(60);  // whatever starts with the level has settled
  }
  Testing::TestWorld t;
};

void Label(benchmark::State& state) {
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void BM_FrameAtRest(benchmark::State& state) {
  LevelOnScreen level(state);
  for (auto _ : state) level.t.Step();
  Label(state);
}
BENCHMARK(BM_FrameAtRest)->Args({12, 16})->Args({40, 40})->Args({100, 99})->Unit(benchmark::kMicrosecond);

void BM_FrameAtRestWithSnapshot(benchmark::State& state) {
  LevelOnScreen level(state);
  Engine::RenderFrame frame;
  for (auto _ : state) {
    level.t.Step();
    Engine::CollectRenderFrame(level.t.world(), frame);
    benchmark::DoNotOptimize(frame.items.data());
  }
  state.counters["items"] = static_cast<double>(frame.items.size());
  Label(state);
}
BENCHMARK(BM_FrameAtRestWithSnapshot)->Args({12, 16})->Args({40, 40})->Args({100, 99})->Unit(benchmark::kMicrosecond);

}  // namespace
