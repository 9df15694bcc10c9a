/*
 * Handles a currency request through a fixed chain of checks: access key, then base currency, then
 * date. The first check that fails writes a JSON error and ends the handler, so a caller without
 * the key learns nothing about the other two. A request that passes them gets a constant table
 * with its own date echoed back. The route reads the key from this object on each request, so the
 * object must outlive the serving.
 */
#include "platform/server/CurrencyEndpoint.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>

namespace LocalServices {
namespace {

nlohmann::ordered_json ErrorBody(int code, const std::string& type) {
  return {{"success", false}, {"error", {{"code", code}, {"type", type}}}};
}

void Refuse(httplib::Response& response, int status, int code, const std::string& type) {
  response.status = status;
  response.set_content(ErrorBody(code, type).dump(), "application/json");
}

// The digit check comes first because from_chars alone would take a minus sign or stop early at a
// stray character. The caller must make sure that at + length lies within text.
bool ReadNumber(const std::string& text, std::size_t at, std::size_t length, int& value) {
  const char* first = text.data() + at;
  const char* last = first + length;
  for (const char* c = first; c != last; ++c)
    if (*c < '0' || *c > '9') return false;
  return std::from_chars(first, last, value).ec == std::errc{};
}

}  // namespace

bool CurrencyEndpoint::IsCalendarDate(const std::string& text) {
  // The length test must come first: it makes the fixed offsets below valid.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int year = 0, month = 0, day = 0;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day)) return false;
  using namespace std::chrono;
  // ok() knows month lengths and leap years: "2024-02-29" passes, "2023-02-29" does not.
  return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}}
      .ok();
}

std::string CurrencyEndpoint::RatesBody(const std::string& date) {
  nlohmann::ordered_json rates = {{"EUR", 1.0},    {"USD", 1.0842}, {"GBP", 0.8563}, {"JPY", 161.12},
                                  {"RUB", 99.215}, {"TRY", 34.871}, {"PLN", 4.3124}, {"UAH", 43.906},
                                  {"BRL", 5.9761}, {"CNY", 7.8473}, {"CHF", 0.9532}, {"CAD", 1.4771}};
  nlohmann::ordered_json body = {
      {"success", true}, {"historical", true}, {"date", date}, {"base", "EUR"}, {"rates", rates}};
  return body.dump();
}

bool CurrencyEndpoint::KeyMatches(const std::string& given) const {
  // Without the empty test, a request with no access_key, which reads as "", would match an unset
  // key.
  if (accessKey.empty() || given.size() != accessKey.size()) return false;
  // Compared in constant time, so the answer's timing tells nothing about the key.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ accessKey[i]);
  return difference == 0;
}

void CurrencyEndpoint::AddRoutes(httplib::Server& server, const ServerConfig& config) {
  accessKey = config.currencyAccessKey;
  // The group may match nothing, so "/currency//" still lands here and gets the 400 for its date.
  server.Get(R"(/currency/([^/]*)/)", [this](const httplib::Request& request, httplib::Response& response) {
    if (!KeyMatches(request.get_param_value("access_key"))) return Refuse(response, 401, 101, "invalid_access_key");
    if (request.get_param_value("base") != "EUR") return Refuse(response, 401, 105, "base_currency_access_restricted");
    const std::string date = request.matches[1];
    if (!IsCalendarDate(date)) return Refuse(response, 400, 302, "invalid_date");
    response.set_content(RatesBody(date), "application/json");
  });
}

}  // namespace LocalServices
