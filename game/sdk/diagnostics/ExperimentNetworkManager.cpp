/*
 * Loads one text answer at a time from a web address and calls back when the attempt is over,
 * successful or not.
 */
#include "game/sdk/diagnostics/ExperimentNetworkManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/web/AnswerLimit.h"

namespace Kestrova {

void ExperimentNetworkManager::OnCreate() {
  // An address set before creation takes precedence over the stored setting.
  if (webAddress.empty()) webAddress = Utilities::Settings::GetString(AddressSetting, "");
}

void ExperimentNetworkManager::OnDestroy() {
  if (request && !request->IsDone()) request->Abort();
}

void ExperimentNetworkManager::BeginLoading(std::function<void()> onComplete) {
  // The old routine is stopped before its request is aborted, so it does not wake on the abort;
  // its onComplete is not called.
  StopRoutine(LoadingProcess);
  if (request && !request->IsDone()) request->Abort();
  LoadingProcess = StartRoutine(Loading(std::move(onComplete)));
}

Engine::Routine ExperimentNetworkManager::Loading(std::function<void()> onComplete) {
  // Empties the previous answer, so after a failure the callback finds "" and not old text.
  RequstResult = "";
  double limit = Utilities::Settings::GetDouble(TimeoutSetting, DefaultTimeout);
  request = Engine::WebRequest::Get(FullAddress());
  // Rounded up to whole seconds, so 2.5 becomes 3 and the transport's limit does not fall before
  // the deadline below.
  request->timeout = static_cast<int>(std::ceil(limit));
  request->maxAnswerBytes = Game::Scripts::Tools::AnswerLimit(MaxAnswerBytesSetting, DefaultMaxAnswerBytes);
  request->SendWebRequest();
  // The limit also runs on the world's clock, whatever the transport does.
  double deadline = Engine::Time::realtimeSinceStartup() + limit;
  std::shared_ptr<Engine::WebRequest> running = request;
  // By reference: the predicate must own nothing (GCC 12 destroys co_await temporaries twice).
  co_await Engine::WaitUntil{
      [&running, deadline] { return running->IsDone() || Engine::Time::realtimeSinceStartup() >= deadline; }};
  // Reached at the deadline with the request still open, which is then ended here.
  if (!running->IsDone()) running->Abort();
  if (running->result() == Engine::WebRequestResult::Success && !running->text().empty())
    RequstResult = running->text();
  // Cleared before the callback; the other way round, a load begun from within it could lose its
  // new request.
  request.reset();
  if (onComplete) onComplete();
}

}  // namespace Kestrova
