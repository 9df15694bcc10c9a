#pragma once
// The rewarded wrapper's hand-over from the networks' threads to the main thread: the callbacks
// of the current show, the actions waiting to run, and the showing flag.
//
// Any thread may queue (EnqueueCompletion, EnqueueClose). The main thread sets the callbacks of a
// show and, once per frame, runs what was queued: the actions are moved out under the lock and run
// after it is released, in the order they were queued, so an action may start a new show (whose
// network may answer at once, on this very thread) without deadlocking.
#include <atomic>
#include <deque>
#include <mutex>

#include "game/ads/networks/NetworkInterfaces.h"

namespace Kestrova {

class RewardedCallbackQueue {
 public:
  // Main thread: the callbacks of the show that starts now (replacing those of an earlier one).
  void SetCallbacks(Action onComplete, Action onClose);
  // Any thread: queue the completion (respectively close) callback when one is set; the show is over.
  void EnqueueCompletion();
  void EnqueueClose();
  // Main thread: runs the queued actions, and those they queue, until none is left; one that
  // throws is logged and the others still run. Returns how many ran.
  std::size_t RunQueued();
  std::size_t QueuedCount() const;

  bool IsShowing() const { return isShowing.load(); }
  void SetShowing(bool value) { isShowing.store(value); }

  // Main thread only: when the current video started, in unscaled real time.
  float startedAt = 0;

 private:
  void Enqueue(Action RewardedCallbackQueue::*which);

  mutable std::mutex lock;
  Action onComplete;
  Action onClose;
  std::deque<Action> callbacks;
  std::atomic<bool> isShowing{false};
};

}  // namespace Kestrova
