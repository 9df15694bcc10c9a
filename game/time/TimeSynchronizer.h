#pragma once
// TimeSynchronizer: the game's clock, independent of the machine's date setting. It fetches the
// time from the publisher's time server (seconds since 1970-01-01 UTC) and advances it by 1.0
// per second of real time until the next fetch.
//
// States:
//   Fetching      IsTimeSyncronized false, clock ticking from its last value; a failed fetch is
//                 retried after 1 s of game time, a successful one raises OnSynchronizedEvent.
//   Synchronised  IsTimeSyncronized true, clock ticking from the server's value.
//   Frozen        focus lost (or the application paused): both routines stopped, the clock stands
//                 still; focus gained starts Fetching again.
// A time server that is down, slow or answers nonsense never stops the game: the clock runs on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Engine.h"

namespace TimeManagement::Core {

class TimeSynchronizer final : public Engine::Component {
 public:
  // A fetch that has not completed by then counts as failed.
  static constexpr double RequestTimeLimit = 10.0;
  // The answer is a dozen digits; more is a broken or flooding server.
  static constexpr const char* MaxAnswerBytesSetting = "time_max_answer_bytes";
  static constexpr std::size_t DefaultMaxAnswerBytes = 64;

  // Raised after each successful fetch. Per world; it outlives any one synchroniser.
  static Engine::Event<>& OnSynchronizedEvent();
  static Engine::SubscriptionId AddHandlerOnSynchronizedTime(std::function<void()> handler);
  static void RemoveHandlerOnSynchronizedTime(Engine::SubscriptionId handler);
  // The time the next synchroniser of this world starts its clock from (the one recorded with
  // the save; -1.0 when none was). An implausible one is refused when the synchroniser is made.
  static void StartFrom(double timeOfLastSave);

  bool IsTimeSyncronized() const { return isTimeSyncronized; }
  double LastSuccessSyncExternalTime() const { return lastSuccessSyncExternalTime; }
  double CurrentTime() const { return lastSuccessSyncExternalTime; }
  void SetSynchTime(double time) { lastSuccessSyncExternalTime = time; }

 protected:
  void OnCreate() override;
  void OnFocusChanged(bool hasFocus) override { HandleFocus(hasFocus); }
  void OnPauseChanged(bool paused) override { HandleFocus(!paused); }
  void OnDestroy() override;

 private:
  void HandleFocus(bool focused);
  Engine::Routine Synchronizing();
  Engine::Routine LocalClock();
  // The server's seconds, or nothing when the fetch failed in any way.
  Engine::Routine FetchServerTime(std::optional<std::int64_t>& seconds);

  bool isTimeSyncronized = false;
  double lastSuccessSyncExternalTime = -1.0;
  bool isFocused = false;
  bool warnedImplausible = false;  // one warning per run of bad answers, not one a second
};

}  // namespace TimeManagement::Core
