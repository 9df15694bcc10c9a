#pragma once
// What the game may ask of the time service: the synchronised clock and the persistent timers.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/time/saves/TimerObject.h"

namespace TimeManagement::Core {

using Saves::TimerArguments;
using Saves::TimerObject;
using TimerHandle = std::shared_ptr<TimerObject>;

class ITimeController {
 public:
  virtual ~ITimeController() = default;

  // A timer was created, completed or destroyed.
  virtual Engine::SubscriptionId AddTimerStatusChangedEvent(std::function<void(const TimerHandle&)> handler) = 0;
  virtual void RemoveTimerStatusChangedEvent(Engine::SubscriptionId handler) = 0;
  // Once per frame, after the timers were checked.
  virtual Engine::SubscriptionId AddOnUpdateEvent(std::function<void()> handler) = 0;
  virtual void RemoveOnUpdateEvent(Engine::SubscriptionId handler) = 0;

  virtual TimerHandle GetTimer(TypeTimer typeTimer) = 0;  // the first of that kind, or null
  virtual void DestroyTimer(const TimerHandle& timer) = 0;
  virtual void AddTimer(TimerHandle timer) = 0;  // no event
  virtual std::vector<TimerHandle> GetAllTimers() = 0;
  virtual double GetTimeLeft(const TimerObject& timer) = 0;
  // TimeEnd minus the pause moment (paused) or currentMomentTime; negative once past the end.
  virtual double GetTimeLeft(const TimerObject& timer, double currentMomentTime) = 0;
  virtual double GetCurrentTime() = 0;
  virtual void HardSetSyncTime(double time) = 0;  // the synchronised flag is not touched

  // A new T running from now for duration seconds, appended to the timers and announced.
  template <class T = TimerObject>
  requires std::is_base_of_v<TimerObject, T> && std::is_default_constructible_v<T> std::shared_ptr<T> CreateTimer(
      TypeTimer typeTimer, double duration, TimerArguments args = nullptr) {
    auto timer = std::make_shared<T>();
    double now = GetCurrentTime();
    timer->Initialize(typeTimer, now, now + duration, std::move(args));
    AddCreatedTimer(timer);
    return timer;
  }

 protected:
  // Appends a timer CreateTimer made and raises the status event for it.
  virtual void AddCreatedTimer(TimerHandle timer) = 0;
};

}  // namespace TimeManagement::Core
