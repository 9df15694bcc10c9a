// Requests that never get an answer, started far faster than they could end (a headless run on a
// hand-driven clock retrying once a game second), stay within a fixed number of transfers and
// threads; their time limits follow the world's clock; and everything has ended after the world.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/WebRequest.h"
#include "engine/web/WebService.h"
#include "engine/web/desktop/WebWorkers.h"
#include "tests/support/SlowResolver.h"
#include "tests/support/TestHttpServer.h"

using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

int ProcessThreads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// The process's threads before the test makes any. A sanitizer's runtime starts a thread of its
// own with the process's first and keeps it; counting from inside a thread of the test's own has
// that one in the baseline however the tests before ran.
int ThreadsBeforeAny() {
  int withOurs = -1;
  std::thread([&] { withOurs = ProcessThreads(); }).join();
  return withOurs - 1;
}

// The process's threads once it is back to at most `threads`, or after a few seconds of real time
// what it has then: a worker the pool no longer counts may still be on its way out.
int ThreadsOnceDownTo(int threads) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int now = ProcessThreads();
  for (; now > threads && std::chrono::steady_clock::now() < until; now = ProcessThreads()) std::this_thread::yield();
  return now;
}

TEST(WebRequestBounds, RequestsToAHostThatNeverAnswersStayBoundedAndAllEnd) {
  Testing::SilentServer silent;
  int threadsBefore = ThreadsBeforeAny();
  std::vector<std::shared_ptr<WebRequest>> requests;
  std::size_t mostInFlight = 0;
  int mostThreads = 0;
  {
    Testing::TestWorld t;
    auto& web = t.world().Service<Engine::WebService>();
    web.SetBounds({.total = 6, .perHost = 3});
    for (int frame = 0; frame < 300; ++frame) {
      // A retry of one address every frame, beside requests to addresses of their own.
      for (const std::string& path : {std::string("/timestamp.php"), "/other/" + std::to_string(frame)}) {
        auto request = WebRequest::Get(silent.Url(path));
        request->timeout = 1;
        request->SendWebRequest();
        requests.push_back(request);
      }
      web.WaitForNetwork(std::chrono::milliseconds(1));  // lets transfers end in between, as frames do
      t.Step(1, 0.25);                                   // game time far ahead of real time
      mostInFlight = std::max(mostInFlight, web.TransfersInFlight());
      mostThreads = std::max(mostThreads, ProcessThreads());
    }
    EXPECT_LE(mostInFlight, 3u);  // one host: its share of the slots
    EXPECT_LE(mostThreads, threadsBefore + Engine::Web::kMostBackgroundThreads);
    // Every request older than its limit of world time has ended as timed out, on the wire or not.
    std::size_t done = 0;
    for (std::size_t i = 0; i + 8 < requests.size(); ++i) {
      ASSERT_TRUE(requests[i]->IsDone()) << i;
      EXPECT_EQ(requests[i]->error(), "Request timeout") << i;
      ++done;
    }
    EXPECT_GT(done, 500u);
  }
  for (auto& request : requests) EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(Engine::Web::AwaitBackgroundThreadsEnded(std::chrono::seconds(10)));
  // Nothing the requests started is left, counted by the pool or not (libcurl's own threads).
  EXPECT_LE(ThreadsOnceDownTo(threadsBefore), threadsBefore);
}

TEST(WebRequestBounds, ARetryWaitsUntilTheAttemptBeforeItHasReallyEnded) {
  Testing::SlowResolver resolver;
  Testing::TestWorld t;
  auto& web = t.world().Service<Engine::WebService>();
  std::string url = std::string("http://") + Testing::SlowResolver::Host + "/timestamp.php";
  auto first = WebRequest::Get(url);
  first->timeout = 1;
  first->SendWebRequest();
  // Frames that take no time hand the transfer over, however busy the machine is.
  bool looking = false;
  for (int i = 0; i < 500 && !looking; ++i) {
    t.Step(1, 0.0);
    looking = resolver.WaitForLookups(1, std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(looking);
  t.StepSeconds(1.1);  // the first attempt times out, its lookup still hanging
  EXPECT_EQ(first->error(), "Request timeout");
  auto retry = WebRequest::Get(url);
  retry->timeout = 10;
  retry->SendWebRequest();
  t.Step(3);
  EXPECT_EQ(web.TransfersInFlight(), 1u);  // the first one's, until its lookup ends
  EXPECT_EQ(web.WaitingCount(), 1u);
  EXPECT_EQ(resolver.Waiting(), 1);

  resolver.Release();  // the first lookup ends: the retry goes on the wire and hangs in its own
  ASSERT_TRUE(Testing::StepNetworkUntil(t, [&] { return web.WaitingCount() == 0; }));
  EXPECT_TRUE(resolver.WaitForLookups(2));
  EXPECT_FALSE(retry->IsDone());
  EXPECT_EQ(web.TransfersInFlight(), 1u);
}

TEST(WebRequestBounds, AQueuedRequestKeepsItsTimeLimitAndCanBeAborted) {
  Testing::SilentServer silent;
  Testing::TestWorld t;
  auto& web = t.world().Service<Engine::WebService>();
  web.SetBounds({.total = 1, .perHost = 1});
  auto hanging = WebRequest::Get(silent.Url("/a"));
  hanging->SendWebRequest();
  auto queued = WebRequest::Get(silent.Url("/b"));
  queued->timeout = 2;
  queued->SendWebRequest();
  auto aborted = WebRequest::Get(silent.Url("/c"));
  aborted->SendWebRequest();
  EXPECT_EQ(web.WaitingCount(), 2u);
  aborted->Abort();
  EXPECT_EQ(aborted->error(), "Request aborted");
  t.StepSeconds(1.9);
  EXPECT_FALSE(queued->IsDone());
  t.StepSeconds(0.2);
  EXPECT_EQ(queued->error(), "Request timeout");
  EXPECT_FALSE(hanging->IsDone());  // no limit: it waits for as long as the world lasts
  EXPECT_EQ(web.WaitingCount(), 0u);
  EXPECT_EQ(web.TransfersInFlight(), 1u);
}

}  // namespace
