/*
 * Turns a network's report into a waiting copy of the matching callback, and drains those copies
 * in batches on the thread that calls RunQueued.
 */
#include "game/ads/manager/RewardedCallbackQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace Kestrova {

void RewardedCallbackQueue::SetCallbacks(Action complete, Action close) {
  std::lock_guard guard(lock);
  onComplete = std::move(complete);
  onClose = std::move(close);
}

void RewardedCallbackQueue::EnqueueCompletion() { Enqueue(&RewardedCallbackQueue::onComplete); }

void RewardedCallbackQueue::EnqueueClose() { Enqueue(&RewardedCallbackQueue::onClose); }

void RewardedCallbackQueue::Enqueue(Action RewardedCallbackQueue::*which) {
  std::lock_guard guard(lock);
  // A copy is queued, so a later SetCallbacks leaves what already waits unchanged. The flag below
  // is cleared even when no callback is set.
  if (const Action& action = this->*which) callbacks.push_back(action);
  isShowing.store(false);
}

std::size_t RewardedCallbackQueue::RunQueued() {
  std::size_t ran = 0;
  // Actions queued while these run (a new show answered at once) still run in this frame.
  for (;;) {
    std::deque<Action> due;
    {
      std::lock_guard guard(lock);
      if (callbacks.empty()) return ran;
      // The fresh, empty deque swapped in leaves the queue ready for new reports during the batch.
      due.swap(callbacks);
    }
    for (Action& action : due) {
      // Counted before the call, so an action that throws is included in the result.
      ++ran;
      try {
        action();
      } catch (const std::exception& e) {
        Engine::Log::Error("Exception in a rewarded video callback: {}", e.what());
      }
    }
  }
}

std::size_t RewardedCallbackQueue::QueuedCount() const {
  std::lock_guard guard(lock);
  return callbacks.size();
}

}  // namespace Kestrova
