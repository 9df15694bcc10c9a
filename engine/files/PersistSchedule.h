#pragma once
// When a folder kept in slower storage (the browser's IndexedDB behind its in-memory files) is
// brought up to date. A change asks for a sync that starts a little later (the end of the frame),
// so that everything one frame writes (a compacted store: its new file and the removal of its
// journals) goes out together in one sync. One sync runs at a time; a change during one queues
// exactly one more, which carries whatever changed meanwhile. A failed sync is tried again a few
// times, then left until the next change, so broken storage never spins.
//
// Also the modification times the changed files get: the storage copies a file when its time
// differs from the stored copy's, so two versions of a file must never share a time, even within
// one millisecond.
#include <cstdint>

namespace Engine {

class PersistSchedule {
 public:
  enum class Next { Nothing, Sync, GiveUp };

  static constexpr int kRetries = 3;

  // A change is complete: Sync when a sync should be set to start now (none is waiting to start
  // or running).
  Next Request();
  // The sync that was set to start takes its picture of the files now: changes from here on
  // need another.
  void Began();
  // The running sync ended: Sync when another should be set to start; GiveUp when it failed
  // kRetries times in a row and no change is queued.
  Next Ended(bool ok);

  bool Waiting() const { return state == State::Waiting; }  // set to start, not begun
  bool Running() const { return state == State::Running; }

  // The time for a file written at nowMs: later than every time handed out before.
  std::int64_t Stamp(std::int64_t nowMs);

 private:
  enum class State { Idle, Waiting, Running };
  State state = State::Idle;
  bool queued = false;
  int failures = 0;
  std::int64_t lastStamp = 0;
};

}  // namespace Engine
