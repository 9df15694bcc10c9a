#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using Engine::LogCapture;
using Engine::LogLevel;
namespace Log = Engine::Log;

namespace {

void YieldUntil(const std::atomic<bool>& flag) {
  while (!flag) std::this_thread::yield();
}

}  // namespace

// Server and worker threads log while the test reads its capture: every line arrives, none torn.
TEST(LogReceiverTest, CaptureTakesLinesFromManyThreadsWhileRead) {
  LogCapture capture;
  constexpr int threads = 4, linesEach = 500;
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < linesEach; ++i) Log::Debug("worker {} line {}", t, i);
      ++done;
    });
  // A bounded number of reads while the workers log: a reader spinning on the lock for as long as
  // they run starves them (minutes under ThreadSanitizer on a many-core machine).
  int seen = 0;
  for (int reads = 0; reads < 200 && done < threads; ++reads) {
    seen = std::max(seen, capture.Count("worker "));
    std::this_thread::yield();
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(capture.Count("worker "), threads * linesEach);
  EXPECT_LE(seen, threads * linesEach);
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.message.rfind("worker ", 0), 0u) << line.message;
}

// A receiver's owner may go as soon as RemoveReceiver returns, even while another thread logs.
TEST(LogReceiverTest, RemoveReceiverWaitsForACallInFlight) {
  std::atomic<bool> entered{false}, removing{false}, removed{false}, removedWhileInside{false};
  int id = Log::AddReceiver([&](LogLevel, const std::string& message) {
    if (message != "call in flight") return;
    entered = true;
    YieldUntil(removing);
    for (int i = 0; i < 20000; ++i) std::this_thread::yield();  // room for a remover that does not wait
    removedWhileInside = removed.load();
  });
  std::thread logger([] { Log::Debug("call in flight"); });
  YieldUntil(entered);
  std::thread remover([&] {
    removing = true;
    Log::RemoveReceiver(id);
    removed = true;
  });
  logger.join();
  remover.join();
  EXPECT_FALSE(removedWhileInside);
}

// A receiver that logs or removes itself neither deadlocks nor hands its own line round again.
TEST(LogReceiverTest, ReceiverMayLogAndRemoveItself) {
  int calls = 0, id = 0;
  id = Log::AddReceiver([&](LogLevel, const std::string&) {
    ++calls;
    Log::Debug("from inside a receiver");
    Log::RemoveReceiver(id);
  });
  LogCapture capture;
  Log::Debug("first");
  Log::Debug("second");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Debug, "first"));
  EXPECT_TRUE(capture.Contains("second"));
  EXPECT_FALSE(capture.Contains("from inside"));
}
