#include "engine/files/PersistSchedule.h"

#include <algorithm>

namespace Engine {

PersistSchedule::Next PersistSchedule::Request() {
  switch (state) {
    case State::Idle:
      state = State::Waiting;
      return Next::Sync;
    case State::Waiting:
      return Next::Nothing;  // the sync that is about to start takes this change along
    case State::Running:
      queued = true;
      return Next::Nothing;
  }
  return Next::Nothing;
}

void PersistSchedule::Began() {
  if (state == State::Waiting) state = State::Running;
}

PersistSchedule::Next PersistSchedule::Ended(bool ok) {
  if (state != State::Running) return Next::Nothing;
  failures = ok ? 0 : failures + 1;
  bool retry = !ok && failures < kRetries;
  if (queued || retry) {
    queued = false;
    state = State::Waiting;
    return Next::Sync;
  }
  state = State::Idle;
  if (ok) return Next::Nothing;
  failures = 0;  // the next change starts a fresh round of tries
  return Next::GiveUp;
}

std::int64_t PersistSchedule::Stamp(std::int64_t nowMs) { return lastStamp = std::max(nowMs, lastStamp + 1); }

}  // namespace Engine
