// Frames while web requests that can never finish are started and aborted, as the game does when
// the network is bad (the time synchroniser's retries, focus loss): requests to a host whose name
// lookup hangs (the resolver stand-in of the tests) and to a server that never answers. Each
// iteration is one frame: every 4th frame starts one of each, every frame aborts what is past the
// 4 newest, then the world steps; frames begin 1 ms apart (the wait is not timed), so the
// transfers' threads run between them and the aborted lookups are really under way. The counters
// give frame times in microseconds (max_us: the worst frame a player would see) and the most
// lookups hanging at once. The same frame without requests is measured beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/web/WebRequest.h"
#include "tests/support/SlowResolver.h"
#include "tests/support/TestHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

void Report(benchmark::State& state, std::vector<double> frames) {
  std::sort(frames.begin(), frames.end());
  state.counters["min_us"] = frames.front();
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["max_us"] = frames.back();
}

double MicrosecondsSince(Clock::time_point begun) {
  return std::chrono::duration<double, std::micro>(Clock::now() - begun).count();
}

void BM_FrameWithoutRequests(benchmark::State& state) {
  std::vector<double> frames;
  Testing::TestWorld t;
  for (auto _ : state) {
    auto begun = Clock::now();
    t.Step();
    frames.push_back(MicrosecondsSince(begun));
  }
  Report(state, std::move(frames));
}
BENCHMARK(BM_FrameWithoutRequests)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileHungRequestsAreStartedAndAborted(benchmark::State& state) {
  Testing::SlowResolver resolver;
  Testing::TestHttpServer server;
  server.HangOn("/hang");
  server.Start();
  const std::string urls[] = {std::string("http://") + Testing::SlowResolver::Host + "/timestamp.php",
                              server.Url("/hang")};
  std::deque<std::shared_ptr<Engine::WebRequest>> live;
  std::vector<double> frames;
  Testing::TestWorld t;
  int frame = 0;
  int mostHanging = 0;
  auto next = Clock::now();
  for (auto _ : state) {
    state.PauseTiming();
    next += std::chrono::milliseconds(1);
    while (Clock::now() < next) {
    }
    mostHanging = std::max(mostHanging, resolver.Waiting());
    state.ResumeTiming();
    auto begun = Clock::now();
    for (const std::string& url : urls) {
      if (frame % 4 != 0) break;
      auto request = Engine::WebRequest::Get(url);
      request->timeout = 30;
      request->SendWebRequest();
      live.push_back(std::move(request));
    }
    while (live.size() > 4) {
      live.front()->Abort();
      live.pop_front();
    }
    t.Step();
    frames.push_back(MicrosecondsSince(begun));
    // Now and then the resolver gives up on the hung lookups, as a real one does after seconds.
    if (++frame % 250 == 0) resolver.Release();
  }
  Report(state, std::move(frames));
  state.counters["most_hanging_lookups"] = mostHanging;
}
BENCHMARK(BM_FrameWhileHungRequestsAreStartedAndAborted)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
