/*
 * Checks the two pieces under the console: the log record, with its truncation and equality, and
 * the queue that carries items between threads. The queue is tested first on one thread for order
 * and for its behaviour when empty, then with several producers and one consumer.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "game/sdk/tools/ConcurrentQueue.h"
#include "game/sdk/tools/ConsoleRecord.h"

using KestrovaSDK::ConcurrentQueue;
using KestrovaSDK::Log;
using KestrovaSDK::LogType;

TEST(ConsoleLog, TruncatesAtTheLimitWithoutSplittingACharacter) {
  Log record;
  record.message = std::string(Log::MaxMessageLength, 'a');
  EXPECT_EQ(record.GetTruncatedMessage(), record.message);
  record.message += "b";
  EXPECT_EQ(record.GetTruncatedMessage(), std::string(Log::MaxMessageLength, 'a'));
  // Two-byte characters: the limit counts characters, not bytes.
  std::string wide;
  for (std::size_t i = 0; i < Log::MaxMessageLength + 1; ++i) wide += "ж";
  record.message = wide;
  // The text is one character over the limit, and a "ж" takes two bytes, so the kept part is twice
  // the limit in bytes.
  EXPECT_EQ(record.GetTruncatedMessage(), wide.substr(0, 2 * Log::MaxMessageLength));
  record.message.clear();
  EXPECT_EQ(record.GetTruncatedMessage(), "");
}

// The count has to stay out of the comparison, or a collapsed record would stop matching the next
// equal one.
TEST(ConsoleLog, EqualityIgnoresTheCount) {
  Log a{1, "boom", "trace", LogType::Error};
  Log b{7, "boom", "trace", LogType::Error};
  EXPECT_TRUE(a.Equals(b));
  b.type = LogType::Warning;
  EXPECT_FALSE(a.Equals(b));
}

TEST(ConcurrentQueue, FirstInFirstOutAndDefaultWhenEmpty) {
  ConcurrentQueue<Log> queue;
  Log out{5, "stale", "", LogType::Error};
  // A failed dequeue also resets the output to a default record, so the stale message and type
  // don't survive.
  EXPECT_FALSE(queue.TryDequeue(out));
  EXPECT_EQ(out.message, "");
  EXPECT_EQ(out.type, LogType::Log);
  queue.Enqueue(Log{1, "first", "", LogType::Log});
  queue.Enqueue(Log{1, "second", "", LogType::Log});
  ASSERT_TRUE(queue.TryDequeue(out));
  EXPECT_EQ(out.message, "first");
  ASSERT_TRUE(queue.TryDequeue(out));
  EXPECT_EQ(out.message, "second");
  EXPECT_FALSE(queue.TryDequeue(out));
}

TEST(ConcurrentQueue, NothingLostWhenManyThreadsEnqueue) {
  ConcurrentQueue<int> queue;
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&queue, t] {
      // Numbers don't overlap between threads: thread 3 at i = 5 queues 3 * 2000 + 5 = 6005. That
      // lets a single counter per number reveal a loss or a duplicate.
      for (int i = 0; i < kEach; ++i) queue.Enqueue(t * kEach + i);
    });
  std::vector<int> seen(kThreads * kEach, 0);
  int taken = 0, item = 0;
  // Draining runs while the producers are still adding, so an empty queue only means trying again.
  while (taken < kThreads * kEach)
    if (queue.TryDequeue(item)) {
      ++seen[static_cast<std::size_t>(item)];
      ++taken;
    }
  for (auto& thread : threads) thread.join();
  for (int count : seen) EXPECT_EQ(count, 1);
}
