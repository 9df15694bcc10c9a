// The level model's speed: reading the shipped level file, rebuilding a 12x16 level from a warm
// pool (and how that grows with the cell count), one solver run query, solving every shipped
// level, and generating a 20x20 level.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/Garden.h"
#include "content/level/LevelContent.h"
#include "game/level/DataBase/LevelsDataBase.h"
#include "game/level/LevelController.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelSolver.h"
#include "tests/support/TestWorld.h"
#include "tools/levels/LevelDesigner.h"
#include "tools/levels/LevelSearch.h"

namespace {

using namespace GameLogic::LevelLogic;
using DataBase::LevelGrid;
using DataBase::LevelsDataBase;
using DataBase::Parser::LevelsParser;

// The file is read on the first call and kept for the whole process, so later calls return the
// same bytes without touching the disk. Binary mode leaves line endings as stored; a file that
// cannot be opened gives an empty string, not an error.
const std::string& ShippedText() {
  static const std::string text = [] {
    std::ifstream in(Testing::SourceDir() / "assets/levels/levels.txt", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }();
  return text;
}

// Compares cell counts, not sides, and the strict test keeps the earlier of two equals: 10x12
// followed by 12x10 stays with the first. An empty database gives 0, which is then no valid index.
int LargestLevel(const LevelsDataBase& db) {
  int best = 0;
  for (int i = 0; i < db.AmountLevels(); ++i) {
    const auto d = db.GetLevel(i).Dimensions(), b = db.GetLevel(best).Dimensions();
    if (d.x * d.y > b.x * b.y) best = i;
  }
  return best;
}

void BM_ParseAndConvertShippedFile(benchmark::State& state) {
  for (auto _ : state) {
    // The parser is a temporary, so each pass times parsing, conversion and freeing both results.
    LevelsDataBase db(LevelsParser(ShippedText(), "levels.txt"));
    benchmark::DoNotOptimize(db.AmountLevels());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ShippedText().size()));
}
BENCHMARK(BM_ParseAndConvertShippedFile)->Unit(benchmark::kMicrosecond);

// A world with the level content registered and a controller initialised, but no level built yet.
// Each benchmark makes its own, so none starts with objects another left behind. The controller
// pointer is not owned here and must not outlive the world in t.
struct ContentWorld {
  ContentWorld() {
    Engine::Log::SetConsoleEnabled(false);
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Content::RegisterLevelContent(t.world());
    controller = Engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    controller->centerOfLevel = Engine::GameObject::Create("CenterOfLevel");
    controller->Init();
  }
  Testing::TestWorld t;
  LevelController* controller;
};

void BM_WarmRebuild12x16(benchmark::State& state) {
  ContentWorld w;
  const int level = LargestLevel(*w.controller->LevelsDataBase());
  const auto size = w.controller->LevelsDataBase()->GetLevel(level).Dimensions();
  // Built twice before counting, so that the count below is taken after a rebuild and not after
  // the first build, which has to create its objects.
  w.controller->MakeNewLevel(level);
  w.controller->MakeNewLevel(level);
  const std::size_t objects = w.t.world().ObjectCount();
  for (auto _ : state) w.controller->MakeNewLevel(level);
  if (w.t.world().ObjectCount() != objects) state.SkipWithError("a warm rebuild created objects");
  state.SetLabel(std::to_string(size.x) + "x" + std::to_string(size.y));
}
BENCHMARK(BM_WarmRebuild12x16)->Unit(benchmark::kMicrosecond);

// Warm rebuilds of 64 to 9,900 cells (100x99, the largest the level checks accept): the time per
// cell must stay flat.
void BM_WarmRebuildGrowth(benchmark::State& state) {
  ContentWorld w;
  const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  const LevelGrid grid = Bench::Garden(columns, rows);
  // Drives the generator directly, because this grid is made up and has no index in the
  // controller's database.
  LevelGenerator generator(w.controller->centerOfLevel.Get());
  generator.MakeNewLevel(grid);
  generator.MakeNewLevel(grid);
  const std::size_t objects = w.t.world().ObjectCount();
  for (auto _ : state) generator.MakeNewLevel(grid);
  if (w.t.world().ObjectCount() != objects) state.SkipWithError("a warm rebuild created objects");
  state.counters["cells"] = columns * rows;
  // Inverting the rate turns cells per second into seconds per cell: 400 cells over 1,000
  // iterations in 0.2 s is 2,000,000 cells/s, shown as 500 ns.
  state.counters["per_cell"] =
      benchmark::Counter(columns * rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WarmRebuildGrowth)
    ->Args({8, 8})
    ->Args({11, 16})
    ->Args({20, 20})
    ->Args({30, 30})
    ->Args({40, 40})
    ->Args({100, 99})
    ->Unit(benchmark::kMicrosecond);

void BM_SolverRunQuery(benchmark::State& state) {
  ContentWorld w;
  w.controller->MakeNewLevel(LargestLevel(*w.controller->LevelsDataBase()));
  ILevelSolver* solver = w.controller->LevelSolver();
  std::size_t cells = 0;
  for (auto _ : state)
    for (Enums::Direction d : Enums::AllMoveDirections) {
      auto path = solver->GetPath(d);
      cells += path.size();
      benchmark::DoNotOptimize(path.data());
    }
  // An iteration asks for a path in each direction without moving, so the reported time covers
  // four queries while items/s counts single ones. The 4 has to match the length of
  // AllMoveDirections.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 4));
  benchmark::DoNotOptimize(cells);
}
BENCHMARK(BM_SolverRunQuery)->Unit(benchmark::kNanosecond);

void BM_SolveAllShippedLevels(benchmark::State& state) {
  LevelsDataBase db(LevelsParser(ShippedText(), "levels.txt"));
  std::size_t states = 0;
  for (auto _ : state) {
    // Reset on every pass, so the counter shows the states of one pass however many iterations
    // run.
    states = 0;
    for (int i = 0; i < db.AmountLevels(); ++i) {
      // Building the stop graph is part of the timed work, while parsing the file is not.
      auto result = Tools::Levels::Solve(Tools::Levels::StopGraph(db.GetLevel(i)));
      if (result.status != Tools::Levels::SearchStatus::Solved) state.SkipWithError("a shipped level is not solved");
      states += result.states;
    }
  }
  state.counters["states"] = static_cast<double>(states);
  state.counters["levels"] = db.AmountLevels();
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// Making one 20x20 level with the generator's defaults (exact search up to 200,000 states, then
// the carve's or a greedy solution).
void BM_Generate20x20(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    Tools::Levels::DesignOptions options;
    // Cycles through five fixed seeds, in the order 2, 3, 4, 5, 1, so the mean covers several
    // levels and repeats between runs.
    options.seed = seed++ % 5 + 1;
    options.columns = options.rows = 20;
    benchmark::DoNotOptimize(Tools::Levels::DesignLevels(options).size());
  }
}
BENCHMARK(BM_Generate20x20)->Unit(benchmark::kMillisecond);

}  // namespace
