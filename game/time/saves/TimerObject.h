#pragma once
// One persistent timer on the synchronised clock: a kind, a start and an end (seconds), free
// integer arguments, and its pause/done state. Kinds a game adds derive from it (the timers
// controller makes them through CreateTimer<T>); the save keeps every timer as this record.
//
// States: running → done (Stop, or the controller's frame check once the clock passes TimeEnd);
// running ↔ paused (SetPause); done or paused → running (Restart).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/time/TypeTimer.h"

namespace CoreScripts::Saves {
struct TimerStateAccess;
}

namespace TimeManagement::Core::Saves {

// Shared, not copied: Initialize keeps the caller's array itself. Null when there are none.
using TimerArguments = std::shared_ptr<std::vector<std::int32_t>>;

class TimerObject {
 public:
  TimerObject() = default;
  virtual ~TimerObject() = default;

  ::TimeManagement::Core::TypeTimer TypeTimer = ::TimeManagement::Core::TypeTimer::None;
  double TimeStart = 0.0;
  double TimeEnd = 0.0;
  TimerArguments TimerProperties;

  double PauseTime() const { return pauseTime; }
  bool IsDone() const { return isDone; }
  bool IsPause() const { return isPause; }

  // Sets kind, start, end and arguments; the pause and done state are left as they are.
  virtual void Initialize(::TimeManagement::Core::TypeTimer typeTimer, double timeStart, double timeEnd,
                          TimerArguments args);

  void Stop(double currentTime);
  void SetPause(bool value, double currentTime);
  float GetProgress(double currentTime) const;  // not clamped; NaN or infinite for a zero duration
  void Restart(double currentTime);
  void Restart(double currentTime, double fulltime);
  void SetCurrentProgress(double amount, double currentTime);
  double GetFullTime() const { return TimeEnd - TimeStart; }

  // Same stored state (the arguments compared by content).
  bool SameState(const TimerObject& other) const;

 private:
  friend struct CoreScripts::Saves::TimerStateAccess;  // the save reader restores the state
  double pauseTime = 0.0;
  bool isDone = false;
  bool isPause = false;
};

}  // namespace TimeManagement::Core::Saves
