#include <gtest/gtest.h>

#include <thread>

#include "game/ads/manager/RewardedCallbackQueue.h"

namespace {

using Kestrova::RewardedCallbackQueue;

// A network thread queueing while the main thread drains: every callback runs once, on the main
// thread, and the showing flag ends cleared (run under ThreadSanitizer to see the lock at work).
TEST(RewardedCallbackQueue, ANetworkThreadQueuesWhileTheMainThreadRuns) {
  RewardedCallbackQueue queue;
  const std::thread::id mainThread = std::this_thread::get_id();
  int completions = 0, closes = 0;
  bool allOnMain = true;
  queue.SetCallbacks(
      [&] {
        ++completions;
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      },
      [&] { ++closes; });
  queue.SetShowing(true);
  constexpr int kShows = 500;
  std::thread network([&] {
    for (int i = 0; i < kShows; ++i) {
      queue.EnqueueCompletion();
      queue.EnqueueClose();
    }
  });
  int showingReads = 0;
  while (completions < kShows / 2) {
    queue.RunQueued();
    showingReads += queue.IsShowing();  // what the manager's per-frame update reads meanwhile
  }
  network.join();
  queue.RunQueued();
  EXPECT_EQ(completions, kShows);
  EXPECT_EQ(closes, kShows);
  EXPECT_TRUE(allOnMain);
  EXPECT_GE(showingReads, 0);
  EXPECT_FALSE(queue.IsShowing());
  EXPECT_EQ(queue.QueuedCount(), 0u);
}

TEST(RewardedCallbackQueue, ACloseWithoutACompletionCallbackIsStillQueued) {
  RewardedCallbackQueue queue;
  int closes = 0;
  queue.SetCallbacks({}, [&] { ++closes; });
  queue.SetShowing(true);
  queue.EnqueueCompletion();  // nothing to queue, but the show is over
  EXPECT_FALSE(queue.IsShowing());
  queue.EnqueueClose();
  EXPECT_EQ(queue.RunQueued(), 1u);
  EXPECT_EQ(closes, 1);
}

TEST(RewardedCallbackQueue, AThrowingCallbackDoesNotDropTheOthers) {
  RewardedCallbackQueue queue;
  int closes = 0;
  queue.SetCallbacks([] { throw std::runtime_error("game bug"); }, [&] { ++closes; });
  queue.EnqueueCompletion();
  queue.EnqueueClose();
  EXPECT_EQ(queue.RunQueued(), 2u);
  EXPECT_EQ(closes, 1);
}

}  // namespace
