// Translate over every key of the shipped table, in the device language and with each case
// treatment; the figure is per pass over all keys (items/s counts single lookups).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/localisation/Localizator.h"
#include "tests/support/TestWorld.h"

namespace {

using Kestrova::CaseType;
using Kestrova::Localizator;

std::vector<std::string> ShippedKeys(Testing::TestWorld& t) {
  t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
  std::vector<std::string> keys;
  for (const auto& row : Localizator::GetTranslations()) keys.push_back(row.code);
  return keys;
}

void BM_TranslateEveryKey(benchmark::State& state) {
  ::setenv("LC_ALL", "uk_UA.UTF-8", 1);  // the last column of the first ten: the longest scan
  Testing::TestWorld t;
  std::vector<std::string> keys = ShippedKeys(t);
  if (keys.empty()) {
    state.SkipWithError("assets/translations.txt not found");
    return;
  }
  for (auto _ : state)
    for (const std::string& key : keys) benchmark::DoNotOptimize(Localizator::Translate(key));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
  state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_TranslateEveryKey)->Unit(benchmark::kMicrosecond);

void BM_TranslateEveryKeyWithCase(benchmark::State& state) {
  ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
  Testing::TestWorld t;
  std::vector<std::string> keys = ShippedKeys(t);
  auto caseType = static_cast<CaseType>(state.range(0));
  for (auto _ : state)
    for (const std::string& key : keys) benchmark::DoNotOptimize(Localizator::Translate(key, caseType));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_TranslateEveryKeyWithCase)
    ->ArgName("case")
    ->Arg(static_cast<int>(CaseType::Uppercase))
    ->Arg(static_cast<int>(CaseType::Capitalize))
    ->Arg(static_cast<int>(CaseType::Lowercase))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
