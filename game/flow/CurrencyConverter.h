#pragma once
// CurrencyConverter: asks the publisher's API server for the exchange rates of the day before
// the synchronised server time, once that time is known, and converts prices into US dollars.
// A failed request is tried again after a growing pause of real time (1 s, doubling up to 5 min),
// so a dead server is not hammered.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "game/foundation/web/WWWLoader.h"

namespace Game::Scripts::Tools {

class CurrencyConverter {
 public:
  static constexpr float RequestTimeLimit = 20.0f;
  // A day's rates are a few kilobytes.
  static constexpr const char* MaxAnswerBytesSetting = "currency_max_answer_bytes";
  static constexpr std::size_t DefaultMaxAnswerBytes = 64 << 10;

  // Registers the rate request with the time controller (at once when the time is known).
  static void Init();
  static void OnSynchronizedHandler();
  static void ParseResult(const WWWLoaderTool::WWWLoaderResult& result);
  // price in currencyCode, in US dollars; 0 without a rate for either currency.
  static double ConvertToUSD(const std::string& currencyCode, double price);

  // Rates against EUR by currency code; absent until something fills it (nothing does yet: the
  // game reads no rates).
  static std::optional<std::map<std::string, double>>& CurrencyValues();
  // The request's address for a synchronised time (seconds since 1970-01-01 UTC).
  static std::string RequestAddress(double synchronizedTime);
};

}  // namespace Game::Scripts::Tools
