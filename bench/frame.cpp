// One frame of a world with 1,000 objects, each with one updating component.
#include <benchmark/benchmark.h>

#include "tests/support/TestWorld.h"

namespace {

class Spinner : public Engine::Component {
 public:
  float angle = 0;

 protected:
  void OnUpdate() override { angle += Engine::Time::deltaTime() * 90.0f; }
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
  Testing::TestWorld t;
  for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  t.Step();
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
