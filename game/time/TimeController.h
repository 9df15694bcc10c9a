#pragma once
// TimeController: the game's time service. It owns the synchronised clock (a TimeSynchronizer on
// the same long-lived "TimeController" object) and runs the player's persistent timers, completing
// each on the first frame at which the clock is past its end. Started once by the player-data
// facade after the save has loaded; the per-world state means each test world starts without one.
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "game/time/ITimeController.h"
#include "game/time/TimeSynchronizer.h"
#include "game/time/saves/TimersDataWrapper.h"

namespace TimeManagement::Core {

class TimeController final : public Engine::Component, public ITimeController {
 public:
  // Creates the controller and its synchroniser (which starts fetching) unless one exists.
  // timeOfLastSave: the synchronised time recorded with the save, where the clock starts
  // (-1.0: none recorded). Handed in so the clock needs nothing of the save above it.
  static void Init(std::shared_ptr<Saves::TimersDataWrapper> dataTimers, double timeOfLastSave = -1.0);
  static ITimeController* Instance();
  // Disposes the controller and destroys its object, synchroniser included.
  static void Destroy();
  static bool IsTimeSynced();
  // Synchronised already: handler runs at once, and is kept for later successes only when
  // isPermanent. Otherwise it is kept and runs at every later success. Returns the subscription
  // (0 when the handler was not kept).
  static Engine::SubscriptionId AddHandlerOnSynchronizedTime(std::function<void()> handler, bool isPermanent = false);
  static void RemoveHandlerOnSynchronizedTime(Engine::SubscriptionId handler);
  static double GetTimeLastSave();

  Engine::SubscriptionId AddTimerStatusChangedEvent(std::function<void(const TimerHandle&)> handler) override;
  void RemoveTimerStatusChangedEvent(Engine::SubscriptionId handler) override;
  Engine::SubscriptionId AddOnUpdateEvent(std::function<void()> handler) override;
  void RemoveOnUpdateEvent(Engine::SubscriptionId handler) override;
  TimerHandle GetTimer(TypeTimer typeTimer) override;
  void DestroyTimer(const TimerHandle& timer) override;
  void AddTimer(TimerHandle timer) override;
  std::vector<TimerHandle> GetAllTimers() override;
  double GetTimeLeft(const TimerObject& timer) override;
  double GetTimeLeft(const TimerObject& timer, double currentMomentTime) override;
  double GetCurrentTime() override;
  void HardSetSyncTime(double time) override;

  // Forgets the synchroniser, both events and the timers.
  void Dispose();

 protected:
  void OnUpdate() override;
  void AddCreatedTimer(TimerHandle timer) override;

 private:
  Saves::TimersDataWrapper& Timers() const;

  Engine::Event<const TimerHandle&> timerStatusChangedEvent;
  Engine::Event<> onUpdateEvent;
  std::shared_ptr<Saves::TimersDataWrapper> dataTimers;
  Engine::Ref<TimeSynchronizer> timeSynchronizer;
};

}  // namespace TimeManagement::Core
