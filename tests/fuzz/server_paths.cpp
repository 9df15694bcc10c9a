// The path parts lawnslide-server takes from a request line: the currency endpoint's day
// ("yyyy-MM-dd") and the placement-price endpoint's application and platform segments. The first
// byte picks the check; each is held against a plain restatement of its rule.
#include <string>

#include "platform/server/CurrencyEndpoint.h"
#include "platform/server/PlacementPriceEndpoint.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool RealDay(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int year = 0, month = 0, day = 0;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)) return false;
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool PlainSegment(const std::string& text) {
  if (text.empty() || text.size() > 200) return false;
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string text(Fuzz::Text(data + 1, size - 1));
  if (data[0] % 2 == 0) {
    bool day = LocalServices::CurrencyEndpoint::IsCalendarDate(text);
    FUZZ_CHECK(day == RealDay(text));
    if (day)
      FUZZ_CHECK(LocalServices::CurrencyEndpoint::RatesBody(text).find("\"date\":\"" + text + "\"") !=
                 std::string::npos);
  } else {
    bool plain = LocalServices::PlacementPriceEndpoint::IsPlainSegment(text);
    FUZZ_CHECK(plain == PlainSegment(text));
  }
  return 0;
}
