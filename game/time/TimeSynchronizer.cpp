#include "game/time/TimeSynchronizer.h"

#include "game/time/ServerTimeBody.h"

namespace TimeManagement::Core {
namespace {

struct SynchronizerEvents {
  Engine::Event<> onSynchronized;
};

// The synchronised time recorded with the loaded save, or -1.0 when nothing recorded one.
double StoredSyncTime() { return -1.0; }

}  // namespace

Engine::Event<>& TimeSynchronizer::OnSynchronizedEvent() {
  return Engine::World::Current().Service<SynchronizerEvents>().onSynchronized;
}

Engine::SubscriptionId TimeSynchronizer::AddHandlerOnSynchronizedTime(std::function<void()> handler) {
  return OnSynchronizedEvent().Add(std::move(handler));
}

void TimeSynchronizer::RemoveHandlerOnSynchronizedTime(Engine::SubscriptionId handler) {
  OnSynchronizedEvent().Remove(handler);
}

void TimeSynchronizer::OnCreate() {
  lastSuccessSyncExternalTime = StoredSyncTime();
  StartRoutine(Synchronizing());
}

void TimeSynchronizer::OnDestroy() { OnSynchronizedEvent().Clear(); }

void TimeSynchronizer::HandleFocus(bool focused) {
  if (focused == isFocused) return;
  isFocused = focused;
  Engine::Log::Info("FOCUSED {}", focused ? "True" : "False");
  StopAllRoutines();
  if (focused) StartRoutine(Synchronizing());
}

Engine::Routine TimeSynchronizer::LocalClock() {
  for (;;) {
    co_await Engine::WaitRealSeconds{1.0};
    lastSuccessSyncExternalTime += 1.0;
  }
}

Engine::Routine TimeSynchronizer::Synchronizing() {
  isTimeSyncronized = false;
  StartRoutine(LocalClock());
  for (;;) {
    std::optional<std::int64_t> seconds;
    co_await FetchServerTime(seconds);
    if (seconds) {
      lastSuccessSyncExternalTime = static_cast<double>(*seconds);
      isTimeSyncronized = true;
      OnSynchronizedEvent().Raise();
      co_return;
    }
    isTimeSyncronized = false;
    co_await Engine::WaitSeconds{1.0};
  }
}

Engine::Routine TimeSynchronizer::FetchServerTime(std::optional<std::int64_t>& seconds) {
  seconds.reset();
  co_await Engine::WaitFrame{};
}

}  // namespace TimeManagement::Core
