/*
 * Runs the game's persistent timers against a synchronised clock. Init builds one lasting object
 * per world that carries both the controller and its TimeSynchronizer, and the timer list is
 * shared with whoever passed it in. On every update the controller stops the timers whose end has
 * passed, raises the status event for each and then raises the update event. Calls that need the
 * timers or the clock throw std::logic_error when these are absent, so Init has to come first and
 * Destroy ends their use.
 */
#include "game/time/TimeController.h"

#include <stdexcept>

namespace TimeManagement::Core {
namespace {

struct ControllerState {
  Engine::Ref<TimeController> instance;
  bool isInit = false;
};

ControllerState& CurrentControllerState() { return Engine::World::Current().Service<ControllerState>(); }

}  // namespace

void TimeController::Init(std::shared_ptr<Saves::TimersDataWrapper> dataTimers, double timeOfLastSave) {
  ControllerState& state = CurrentControllerState();
  // The flag decides, not the instance: until Destroy clears it, a second call is ignored together
  // with its arguments.
  if (state.isInit) return;
  TimeSynchronizer::StartFrom(timeOfLastSave);
  Engine::GameObject* object = Engine::GameObject::Create("TimeController");
  auto* controller = object->AddComponent<TimeController>();
  auto* synchronizer = object->AddComponent<TimeSynchronizer>();
  controller->dataTimers = std::move(dataTimers);
  controller->timeSynchronizer = synchronizer;
  Engine::MarkSurvivesSceneLoads(object);
  state.instance = controller;
  state.isInit = true;
}

ITimeController* TimeController::Instance() { return CurrentControllerState().instance.Get(); }

void TimeController::Destroy() {
  ControllerState& state = CurrentControllerState();
  if (TimeController* controller = state.instance.Get()) {
    // Drops the handlers, the clock and the share in the timer list at once; should another update
    // still reach the controller, OnUpdate returns early because dataTimers is null.
    controller->Dispose();
    Engine::Destroy(&controller->gameObject());
  }
  state.instance.Reset();
  state.isInit = false;
}

bool TimeController::IsTimeSynced() {
  TimeController* controller = CurrentControllerState().instance.Get();
  TimeSynchronizer* synchronizer = controller ? controller->timeSynchronizer.Get() : nullptr;
  return synchronizer && synchronizer->IsTimeSyncronized();
}

// With the time already synchronised the handler runs before this returns. A one-time handler is
// then finished, and the 0 says that nothing was subscribed; a permanent one is subscribed as
// well, for later synchronisations.
Engine::SubscriptionId TimeController::AddHandlerOnSynchronizedTime(std::function<void()> handler, bool isPermanent) {
  if (IsTimeSynced()) {
    handler();
    if (!isPermanent) return 0;
  }
  return TimeSynchronizer::AddHandlerOnSynchronizedTime(std::move(handler));
}

void TimeController::RemoveHandlerOnSynchronizedTime(Engine::SubscriptionId handler) {
  TimeSynchronizer::RemoveHandlerOnSynchronizedTime(handler);
}

double TimeController::GetTimeLastSave() {
  TimeController* controller = CurrentControllerState().instance.Get();
  if (!controller) throw std::logic_error("The time controller is not initialised");
  return controller->Timers().SaveTime();
}

Saves::TimersDataWrapper& TimeController::Timers() const {
  if (!dataTimers) throw std::logic_error("The time controller has no timers");
  return *dataTimers;
}

Engine::SubscriptionId TimeController::AddTimerStatusChangedEvent(std::function<void(const TimerHandle&)> handler) {
  return timerStatusChangedEvent.Add(std::move(handler));
}
void TimeController::RemoveTimerStatusChangedEvent(Engine::SubscriptionId handler) {
  timerStatusChangedEvent.Remove(handler);
}
Engine::SubscriptionId TimeController::AddOnUpdateEvent(std::function<void()> handler) {
  return onUpdateEvent.Add(std::move(handler));
}
void TimeController::RemoveOnUpdateEvent(Engine::SubscriptionId handler) { onUpdateEvent.Remove(handler); }

TimerHandle TimeController::GetTimer(TypeTimer typeTimer) { return Timers().GetTimer(typeTimer); }

void TimeController::DestroyTimer(const TimerHandle& timer) {
  // The caller's handle may be the list's own entry, which the removal destroys.
  TimerHandle keep = timer;  // NOLINT(performance-unnecessary-copy-initialization)
  // Removal comes before the event, so handlers that list the timers no longer find this one,
  // while the handle they receive is still valid.
  Timers().RemoveTimer(keep);
  timerStatusChangedEvent.Raise(keep);
}

void TimeController::AddTimer(TimerHandle timer) { Timers().AddTimer(std::move(timer)); }

void TimeController::AddCreatedTimer(TimerHandle timer) {
  Timers().AddTimer(timer);
  timerStatusChangedEvent.Raise(timer);
}

std::vector<TimerHandle> TimeController::GetAllTimers() { return Timers().GetAllTimer(); }

double TimeController::GetTimeLeft(const TimerObject& timer) { return GetTimeLeft(timer, GetCurrentTime()); }

double TimeController::GetTimeLeft(const TimerObject& timer, double currentMomentTime) {
  // A paused timer's remaining time stands still: with TimeEnd 100 and a pause at 70 it is 30
  // whatever the moment passed. Running, at moment 110, it is -10.
  return timer.TimeEnd - (timer.IsPause() ? timer.PauseTime() : currentMomentTime);
}

double TimeController::GetCurrentTime() {
  TimeSynchronizer* synchronizer = timeSynchronizer.Get();
  if (!synchronizer) throw std::logic_error("The time controller has no clock");
  return synchronizer->CurrentTime();
}

void TimeController::HardSetSyncTime(double time) {
  TimeSynchronizer* synchronizer = timeSynchronizer.Get();
  if (!synchronizer) throw std::logic_error("The time controller has no clock");
  synchronizer->SetSynchTime(time);
}

void TimeController::Dispose() {
  timeSynchronizer.Reset();
  timerStatusChangedEvent.Clear();
  onUpdateEvent.Clear();
  dataTimers.reset();
}

void TimeController::OnUpdate() {
  if (!dataTimers || dataTimers->IsDisposed() || !timeSynchronizer) return;
  // The count is re-read each step: a status handler may add or destroy timers.
  for (int index = 0; index < Timers().GetCountOfTimers(); ++index) {
    TimerHandle timer = Timers().GetTimer(index);
    if (!timer || timer->IsDone() || timer->IsPause()) continue;
    // Read anew for each timer, since a status handler may have set the clock in between.
    double now = GetCurrentTime();
    // Strictly less: a timer ending at 100 is left running while the clock reads exactly 100 and
    // is stopped on the first update after that.
    if (timer->TimeEnd < now) {
      // Stopped before the event is raised, so handlers meet the timer in its final state.
      timer->Stop(now);
      timerStatusChangedEvent.Raise(timer);
    }
  }
  onUpdateEvent.Raise();
}

}  // namespace TimeManagement::Core
