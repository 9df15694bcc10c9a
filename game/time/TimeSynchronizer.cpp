#include "game/time/TimeSynchronizer.h"

#include <cmath>

#include "engine/web/WebRequest.h"
#include "game/foundation/web/AnswerLimit.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/time/ServerTimeBody.h"

namespace TimeManagement::Core {
namespace {

struct SynchronizerEvents {
  Engine::Event<> onSynchronized;
  double timeOfLastSave = -1.0;
};

SynchronizerEvents& Events() { return Engine::World::Current().Service<SynchronizerEvents>(); }

// The synchronised time recorded with the loaded save, or -1.0 when nothing recorded one.
// A stored time past the plausible window (an edited save, or one written after a bad server
// answer) would freeze the clock as well; earlier ones are kept, as the offline clock counts from -1.
double StoredSyncTime() {
  const double stored = Events().timeOfLastSave;
  if (std::isfinite(stored) && stored <= static_cast<double>(LatestServerTime)) return stored;
  Engine::Log::Warning("The time stored with the save ({}) is not plausible; the clock starts from -1", stored);
  return -1.0;
}

// A request still running when its routine is stopped (focus lost) is abandoned, not left to
// finish for nobody.
struct AbortUnlessDone {
  std::shared_ptr<Engine::WebRequest> request;
  ~AbortUnlessDone() {
    if (request && !request->IsDone()) request->Abort();
  }
};

}  // namespace

Engine::Event<>& TimeSynchronizer::OnSynchronizedEvent() { return Events().onSynchronized; }

void TimeSynchronizer::StartFrom(double timeOfLastSave) { Events().timeOfLastSave = timeOfLastSave; }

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
  // Seconds are counted from where this run of the clock began, not from the frame each wait
  // happened to end on, so frame lengths do not make the clock fall behind real time.
  constexpr double slack = 1e-6;  // rounding of summed frame times
  const double start = Engine::Time::realtimeSinceStartup();
  double counted = 0;
  for (;;) {
    double now = Engine::Time::realtimeSinceStartup();
    co_await Engine::WaitRealSeconds{start + counted + 1.0 - now - slack};
    double elapsed = std::floor(Engine::Time::realtimeSinceStartup() - start + slack);
    lastSuccessSyncExternalTime += elapsed - counted;
    counted = elapsed;
  }
}

Engine::Routine TimeSynchronizer::Synchronizing() {
  isTimeSyncronized = false;
  StartRoutine(LocalClock());
  for (;;) {
    std::optional<std::int64_t> seconds;
    co_await FetchServerTime(seconds);
    if (seconds && !IsPlausibleServerTime(static_cast<double>(*seconds))) {
      if (!warnedImplausible)
        Engine::Log::Warning("The time server answered {}, outside 2000 to 3000; keeping the local clock", *seconds);
      warnedImplausible = true;
      seconds.reset();
    }
    if (seconds) {
      warnedImplausible = false;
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
  AbortUnlessDone guard{Engine::WebRequest::Get(Game::Scripts::Tools::PublisherServerAddress("/timestamp.php"))};
  auto& request = guard.request;
  request->timeout = static_cast<int>(RequestTimeLimit);
  request->maxAnswerBytes = Game::Scripts::Tools::AnswerLimit(MaxAnswerBytesSetting, DefaultMaxAnswerBytes);
  request->SendWebRequest();
  // The limit also runs on the world's own real-time clock, so a server that never answers
  // cannot hold up the retries whatever the transport does.
  double deadline = Engine::Time::realtimeSinceStartup() + RequestTimeLimit;
  co_await Engine::WaitUntil{
      [&request, deadline] { return request->IsDone() || Engine::Time::realtimeSinceStartup() >= deadline; }};
  if (request->result() == Engine::WebRequestResult::Success) seconds = ParseServerTimeBody(request->text());
}

}  // namespace TimeManagement::Core
