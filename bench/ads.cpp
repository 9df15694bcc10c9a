// The ad layer's hot paths: reading and merging a full placement price table (the largest a
// server may send), and one rewarded hand-over (a network thread's completion and close queued,
// then run on the main thread).
#include <benchmark/benchmark.h>

#include <string>

#include "game/ads/manager/RewardedCallbackQueue.h"
#include "game/ads/prices/PlacementPriceText.h"

namespace {

namespace PriceText = Kestrova::PlacementPriceText;

std::string FullTable() {
  std::string text;
  for (std::size_t i = 0; i < PriceText::MaxEntries; ++i)
    text +=
        "lawnslide-unit-" + std::to_string(i) + "|house|" + std::to_string(0.25 + 0.01 * static_cast<double>(i)) + ";";
  return text;
}

void BM_ParseAndMergeFullTable(benchmark::State& state) {
  const std::string text = FullTable();
  std::vector<Kestrova::PlacementPrice> cached = PriceText::Parse(text).entries;
  for (auto _ : state) {
    std::vector<Kestrova::PlacementPrice> table = cached;
    PriceText::Merge(table, PriceText::Parse(text).entries);
    benchmark::DoNotOptimize(table.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndMergeFullTable);

void BM_RewardedHandOver(benchmark::State& state) {
  Kestrova::RewardedCallbackQueue queue;
  int runs = 0;
  queue.SetCallbacks([&] { ++runs; }, [&] { ++runs; });
  for (auto _ : state) {
    queue.EnqueueCompletion();
    queue.EnqueueClose();
    queue.RunQueued();
  }
  benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_RewardedHandOver);

}  // namespace
