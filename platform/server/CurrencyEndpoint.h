#pragma once
// GET /currency/{yyyy-MM-dd}/?access_key=KEY&base=EUR: the exchange rates of that day against
// EUR, as JSON. A wrong or missing key, or another base, is refused with 401; a date that is not a
// calendar day in that form with 400.
#include <string>

#include "platform/server/ServerModule.h"

namespace LocalServices {

class CurrencyEndpoint final : public ServerModule {
 public:
  std::string Name() const override { return "currency"; }
  void AddRoutes(httplib::Server& server, const ServerConfig& config) override;

  // The rates body for one day (the rates are a fixed table: this server only stands in).
  static std::string RatesBody(const std::string& date);
  // True for "yyyy-MM-dd" naming a real calendar day.
  static bool IsCalendarDate(const std::string& text);

 private:
  bool KeyMatches(const std::string& given) const;
  std::string accessKey;
};

}  // namespace LocalServices
