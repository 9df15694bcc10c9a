// The UI's per-frame work on a screen of a few hundred widgets: building the draw list and finding
// the widget under a pointer (each pointer event and the mouse hover do one).
#include "engine/ui/UI.h"

#include <benchmark/benchmark.h>

#include "engine/render/RenderFrame.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A canvas holding `panels` panels of 10 buttons, each an image with a label.
void BuildScreen(int panels) {
  Screen::SetSize(1080, 1920);
  GameObject* root = GameObject::Create("canvas");
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  for (int p = 0; p < panels; ++p) {
    GameObject* panel = GameObject::Create("panel", root);
    panel->AddComponent<RectTransform>()->Stretch();
    panel->AddComponent<CanvasGroup>();
    for (int b = 0; b < 10; ++b) {
      GameObject* button = GameObject::Create("button", panel);
      auto* rt = button->AddComponent<RectTransform>();
      rt->anchoredPosition = {static_cast<float>(b * 20 - 100), static_cast<float>(p * 30 - 300)};
      button->AddComponent<Image>();
      button->AddComponent<Button>();
      GameObject* label = GameObject::Create("label", button);
      label->AddComponent<RectTransform>()->Stretch();
      label->AddComponent<Text>()->text = "OK";
    }
  }
}

void BM_CollectUi(benchmark::State& state) {
  Testing::TestWorld t;
  BuildScreen(static_cast<int>(state.range(0)));
  t.Step();
  RenderFrame frame;
  for (auto _ : state) {
    UiCollector::Collect(t.world(), frame);
    benchmark::DoNotOptimize(frame.ui.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frame.ui.size()));
}
BENCHMARK(BM_CollectUi)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_RaycastTop(benchmark::State& state) {
  Testing::TestWorld t;
  BuildScreen(static_cast<int>(state.range(0)));
  t.Step();
  EventSystem& events = t.world().Service<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop({540, 960}));
}
BENCHMARK(BM_RaycastTop)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// The walk also passes the world's other objects (a level grid of cells) on its way.
class Cell : public Component {};

void BM_RaycastTopBesideWorldObjects(benchmark::State& state) {
  Testing::TestWorld t;
  BuildScreen(10);
  GameObject* grid = GameObject::Create("grid");
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("cell", grid)->AddComponent<Cell>();
  t.Step();
  EventSystem& events = t.world().Service<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop({540, 960}));
}
BENCHMARK(BM_RaycastTopBesideWorldObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
