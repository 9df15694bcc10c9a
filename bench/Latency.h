#pragma once
// Per-call wall times of the timed call in a benchmark loop, reported as min / median / 99.9th
// percentile / max counters in microseconds: the worst single call matters on a frame, not only the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Bench {

class Latency {
 public:
  template <class F>
  void Time(F&& call) {
    auto start = std::chrono::steady_clock::now();
    call();
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  void Report(benchmark::State& state) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters["min_us"] = samples.front();
    state.counters["median_us"] = samples[samples.size() / 2];
    // On a shared machine the single worst call is mostly the scheduler; the 99.9th shows the rest.
    state.counters["p999_us"] = samples[samples.size() * 999 / 1000];
    state.counters["max_us"] = samples.back();
  }

 private:
  std::vector<double> samples;
};

}  // namespace Bench
