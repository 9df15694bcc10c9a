// The render path of a level-sized scene: building the snapshot, simulating particles, and
// rasterising a 540×960 screenshot in software.
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/ShapeRenderer.h"
#include "frontend/headless/SoftwareRasterizer.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace Engine;

// A 10 × 12 field of tiles with a decoration on every third, seen from above at an angle.
void BuildField() {
  Screen::SetSize(540, 960);
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag(Camera::MainCameraTag);
  cameraObject->transform().SetPosition({0, 14, -10});
  cameraObject->transform().SetEulerAngles({50, 0, 0});
  cameraObject->AddComponent<Camera>()->orthographic = false;
  for (int x = 0; x < 10; ++x)
    for (int z = 0; z < 12; ++z) {
      // Spacing is one unit and the offsets centre the grid on the origin: x runs from -4.5 to 4.5
      // and z from -5.5 to 5.5. With tiles 0.95 wide, a gap of 0.05 stays between neighbours.
      auto* tile = GameObject::Create("tile");
      tile->transform().SetPosition({static_cast<float>(x) - 4.5f, 0, static_cast<float>(z) - 5.5f});
      auto* shape = tile->AddComponent<ShapeRenderer>();
      shape->size = {0.95f, 0.3f, 0.95f};
      shape->color = Color::Hex(0x5cbf4a);
      // Twelve consecutive z values hold four matches for each x, so the field has 40 trees on 120
      // tiles, 160 shapes in all.
      if ((x + z) % 3 == 0) {
        auto* tree = GameObject::Create("tree", tile);
        tree->transform().SetLocalPosition({0, 0.5f, 0});
        auto* crown = tree->AddComponent<ShapeRenderer>();
        crown->shape = ShapeKind::Sphere;
        crown->size = {0.5f, 0.5f, 0.5f};
      }
    }
}

void BM_CollectFrameOfAField(benchmark::State& state) {
  Testing::TestWorld t;
  BuildField();
  // Declared outside the loop so that making and destroying the frame is not timed.
  RenderFrame frame;
  for (auto _ : state) {
    CollectRenderFrame(t.world(), frame);
    benchmark::DoNotOptimize(frame.items.data());
  }
  state.counters["items"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_CollectFrameOfAField)->Unit(benchmark::kMicrosecond);

void BM_Rasterise540x960Field(benchmark::State& state) {
  Testing::TestWorld t;
  BuildField();
  RenderFrame frame;
  // The snapshot is taken once, before timing starts, so the loop measures Draw alone on an
  // unchanging scene.
  CollectRenderFrame(t.world(), frame);
  Frontend::SoftwareRasterizer rasterizer;
  for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Draw(frame).pixels.data());
}
BENCHMARK(BM_Rasterise540x960Field)->Unit(benchmark::kMillisecond);

void BM_Simulate1000Particles(benchmark::State& state) {
  Testing::TestWorld t;
  ParticleSystem* system;
  {
    // The settings are written after AddComponent has returned, so keep them inside this scope.
    // The pointer is declared outside it because Emit and Play come after the scope has closed.
    BuildScope scope;
    system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    // At 1/30 second a step, this lifetime lasts about 30 million steps, so particles do not
    // expire and lighten the load during a run.
    system->main.startLifetime = 1e6f;
    system->main.gravityModifier = 1;
    // No particles are added over time; the load is the 1000 emitted by hand below.
    system->emission.rateOverTime = 0;
  }
  system->Emit(1000);
  system->Play();
  for (auto _ : state) system->Simulate(1.0f / 30);
}
BENCHMARK(BM_Simulate1000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
