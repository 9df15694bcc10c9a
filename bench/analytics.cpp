// What logging one analytics event costs the frame that logs it: the event is added to the queue
// and its line appended to the queue's journal (the writer thread flushes and folds it), with a
// queue of a few events (the usual case) or a full one of 1,000 (the network has been down for a
// long time). min_us / median_us / max_us are single calls.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Latency.h"
#include "engine/core/Log.h"
#include "platform/analytics/EventQueue.h"
#include "tests/support/TestWorld.h"

namespace {

using Platform::Analytics::EventQueue;

EventQueue::Event MakeEvent(std::int64_t number) {
  return {{"event_type", "level_pass"},
          {"device_id", "3f1c0a9e7b2d4c6f8a0b1c2d3e4f5a6b"},
          {"time", 1700000000000 + number},
          {"insert_id", "event-" + std::to_string(number)},
          {"platform", "Linux"},
          {"app_version", "0.1.0"},
          {"event_properties", {{"count", number}}}};
}

void BM_LogOneEvent(benchmark::State& state, bool onDisk) {
  Engine::Log::SetConsoleEnabled(false);  // a full queue warns of each dropped event
  Testing::TempDir dir;
  const auto waiting = static_cast<std::size_t>(state.range(0));
  EventQueue queue(onDisk ? dir.path() / "analytics-queue.json" : std::filesystem::path(), waiting);
  for (std::size_t i = 0; i < waiting; ++i) queue.Push(MakeEvent(static_cast<std::int64_t>(i)));
  queue.WaitForWrites();
  std::int64_t next = static_cast<std::int64_t>(waiting);
  Bench::Latency latency;
  for (auto _ : state) {
    EventQueue::Event event = MakeEvent(next++);
    // The full queue drops its oldest, so the size stays put.
    latency.Time([&] { queue.Push(std::move(event)); });
    benchmark::DoNotOptimize(queue.Size());
  }
  latency.Report(state);
}
BENCHMARK_CAPTURE(BM_LogOneEvent, OnDisk, true)->Arg(5)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LogOneEvent, InMemory, false)->Arg(5)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
