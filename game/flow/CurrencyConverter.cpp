/*
 * A time synchronisation leads to a request for the previous day's rates, and the loader hands the
 * outcome to ParseResult. A failure schedules the same handler again after a pause, while a
 * success resets the pause. The rate table and the retry pause sit in one per-world state, since
 * the class has only static methods. Conversion just reads that table and never starts a request.
 */
#include "game/flow/CurrencyConverter.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "game/foundation/settings/Settings.h"
#include "game/foundation/tools/GameHelper.h"
#include "game/foundation/web/AnswerLimit.h"
#include "game/foundation/web/CurrencySettings.h"
#include "game/foundation/web/PublisherServer.h"
#include "game/foundation/web/RetryPause.h"
#include "game/time/TimeController.h"

namespace Game::Scripts::Tools {
namespace {

constexpr double SecondsPerDay = 86400.0;

struct ConverterState {
  std::optional<std::map<std::string, double>> currencyValues;
  RetryPause retryPause;
};

ConverterState& CurrentConverterState() { return Engine::World::Current().Service<ConverterState>(); }

}  // namespace

std::optional<std::map<std::string, double>>& CurrencyConverter::CurrencyValues() {
  return CurrentConverterState().currencyValues;
}

void CurrencyConverter::Init() {
  Engine::Log::Info("LOADING: CurrencyConverter");
  TimeManagement::Core::TimeController::AddHandlerOnSynchronizedTime(&CurrencyConverter::OnSynchronizedHandler, false);
}

std::string CurrencyConverter::RequestAddress(double synchronizedTime) {
  // Times are in seconds, so 86400, the start of 2 January 1970, asks for 1 January.
  std::string date = GameHelper::ParseTimestampToDateYYYYMMDD(synchronizedTime - SecondsPerDay);
  std::string key = Utilities::Settings::GetString(CurrencyAccessKeySetting, DefaultCurrencyAccessKey);
  return PublisherServerAddress("/currency/" + date + "/?access_key=" + key + "&base=EUR");
}

void CurrencyConverter::OnSynchronizedHandler() {
  TimeManagement::Core::ITimeController* controller = TimeManagement::Core::TimeController::Instance();
  if (!controller) return;  // the time service has gone; a later synchronisation asks again
  std::string address;
  try {
    // An out-of-range time throws while the address is being built, before any request has gone
    // out.
    address = RequestAddress(controller->GetCurrentTime());
  } catch (const std::out_of_range&) {
    // A server time no calendar holds names no day to ask for; the next synchronisation asks again.
    Engine::Log::Warning("Currency rates not requested: the server time {} is outside the calendar",
                         controller->GetCurrentTime());
    return;
  }
  // The address holds the access key: it is never logged.
  WWWLoaderTool::WWWLoader::Load(std::move(address), RequestTimeLimit, &CurrencyConverter::ParseResult,
                                 AnswerLimit(MaxAnswerBytesSetting, DefaultMaxAnswerBytes));
}

void CurrencyConverter::ParseResult(const WWWLoaderTool::WWWLoaderResult& result) {
  ConverterState& state = CurrentConverterState();
  if (result.Status == WWWLoaderTool::WWWLoaderResultStatus::Success) {
    // The next failure after a success starts again from the shortest pause.
    state.retryPause.Reset();
    return;
  }
  double pause = state.retryPause.Next();
  Engine::Log::Warning("Currency rates could not be loaded; trying again in {} s", pause);
  // Retrying through the handler reads the time and builds the address afresh, so a retry after
  // midnight asks for the newer day.
  Engine::Tweens::DelayedCall(static_cast<float>(pause), &CurrencyConverter::OnSynchronizedHandler, true);
}

double CurrencyConverter::ConvertToUSD(const std::string& currencyCode, double price) {
  const auto& values = CurrentConverterState().currencyValues;
  if (!values) return 0;
  auto rate = values->find(currencyCode);
  auto usd = values->find("USD");
  if (rate == values->end() || usd == values->end()) return 0;
  // Rates are units per euro, so the price is first turned into euros. With USD at 1.10 and GBP at
  // 0.88, a price of 8.80 GBP is 10 EUR and so 11 USD.
  return usd->second * (price / rate->second);
}

}  // namespace Game::Scripts::Tools
