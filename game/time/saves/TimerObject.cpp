/*
 * Keeps one timer's arithmetic: each change rewrites the start and end, so progress is computed
 * from them and the caller's clock instead of being counted. Stopping, resuming and setting
 * progress all preserve the duration, which a plain restart reuses.
 */
#include "game/time/saves/TimerObject.h"

namespace TimeManagement::Core::Saves {

void TimerObject::Initialize(::TimeManagement::Core::TypeTimer typeTimer, double timeStart, double timeEnd,
                             TimerArguments args) {
  TypeTimer = typeTimer;
  TimeStart = timeStart;
  TimeEnd = timeEnd;
  TimerProperties = std::move(args);
}

// A timer from 100 to 160 stopped at 130 becomes 70 to 130, still 60 long.
void TimerObject::Stop(double currentTime) {
  double duration = GetFullTime();
  TimeEnd = currentTime;
  TimeStart = currentTime - duration;
  isDone = true;
}

void TimerObject::SetPause(bool value, double currentTime) {
  // A repeated pause must not overwrite pauseTime, or the time already spent paused would be lost.
  if (value == isPause) return;
  if (value) {
    pauseTime = currentTime;
  } else {
    // Resuming shifts the timer later by the span it was paused.
    double duration = GetFullTime();
    // For 100 to 160, paused at 120 and resumed at 150, the end becomes 190 and the start 130.
    TimeEnd = TimeEnd - pauseTime + currentTime;
    TimeStart = TimeEnd - duration;
  }
  isPause = value;
}

float TimerObject::GetProgress(double currentTime) const {
  if (isDone) return 1.0f;
  double t = isPause ? pauseTime : currentTime;
  return static_cast<float>(1.0 - (TimeEnd - t) / GetFullTime());
}

void TimerObject::Restart(double currentTime) { Restart(currentTime, GetFullTime()); }

void TimerObject::Restart(double currentTime, double fulltime) {
  TimeStart = currentTime;
  TimeEnd = currentTime + fulltime;
  isDone = false;
  isPause = false;
}

// With duration 60, amount 0.25 at time 200 gives 185 to 245.
void TimerObject::SetCurrentProgress(double amount, double currentTime) {
  double duration = GetFullTime();
  TimeStart = currentTime - duration * amount;
  TimeEnd = TimeStart + duration;
}

bool TimerObject::SameState(const TimerObject& other) const {
  bool sameArgs = TimerProperties == other.TimerProperties ||
                  (TimerProperties && other.TimerProperties && *TimerProperties == *other.TimerProperties);
  return TypeTimer == other.TypeTimer && TimeStart == other.TimeStart && TimeEnd == other.TimeEnd && sameArgs &&
         pauseTime == other.pauseTime && isDone == other.isDone && isPause == other.isPause;
}

}  // namespace TimeManagement::Core::Saves
