// One frame of a world running 500 tweens at once: transform moves, float tweens, and the same
// number of tweens laid out in 100 sequences. Every tween loops without end, so each frame steps
// all 500.
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;
constexpr int kTweens = 500;

void BM_Step500TransformTweens(benchmark::State& state) {
  Testing::TestWorld t;
  for (int i = 0; i < kTweens; ++i) {
    Transform& transform = GameObject::Create("mover")->transform();
    Tweens::Move(transform, {static_cast<float>(i), 1, 0}, 1.0f + i % 7 * 0.1f).SetLoops(-1, LoopType::Yoyo);
  }
  t.Step();
  for (auto _ : state) t.Step();
  state.counters["tweens"] = static_cast<double>(Tweens::Manager().ActiveCount());
}
BENCHMARK(BM_Step500TransformTweens)->Unit(benchmark::kMicrosecond);

void BM_Step500FloatTweens(benchmark::State& state) {
  Testing::TestWorld t;
  std::vector<float> values(kTweens);
  for (float& v : values)
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1);
  t.Step();
  for (auto _ : state) t.Step();
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Step500FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_Step100SequencesOf5Tweens(benchmark::State& state) {
  Testing::TestWorld t;
  for (int i = 0; i < kTweens / 5; ++i) {
    Transform& transform = GameObject::Create("pulse")->transform();
    Engine::Sequence s = Tweens::Sequence();
    s.AppendCallback([&transform] { transform.SetLocalScale(Vector3::One()); });
    for (int k = 0; k < 5; ++k) s.Append(Tweens::Scale(transform, 1.0f + 0.1f * k, 0.2f));
    s.SetLoops(-1).SetTarget(&transform);
  }
  t.Step();
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_Step100SequencesOf5Tweens)->Unit(benchmark::kMicrosecond);

// The same world without tweens: what a frame costs on its own.
void BM_Step500ObjectsWithoutTweens(benchmark::State& state) {
  Testing::TestWorld t;
  for (int i = 0; i < kTweens; ++i) GameObject::Create("idle");
  t.Step();
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_Step500ObjectsWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
