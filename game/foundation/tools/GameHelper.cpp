/*
 * Turns numbers into short price texts, dates into seconds and back, and progress values into
 * eased ones. Both FormatPrice overloads end in one ladder that scales the value down and hands it
 * to FormatNumberToDigits with a suffix. Nothing is kept between calls apart from the compiled
 * date pattern. Price texts follow the device's decimal mark, while SimpleFormatDouble turns a
 * comma into a point.
 */
#include "game/foundation/tools/GameHelper.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "engine/device/Culture.h"
#include "game/foundation/extensions/NumberText.h"

namespace Game::Scripts::Tools {
namespace {

namespace Text = CoreScripts::BaseScripts::NumberText;

std::string Suffix(int k) {
  std::string suffix;
  suffix.push_back(static_cast<char>(GameHelper::aCode + k / 27));
  suffix.push_back(static_cast<char>(GameHelper::aCode + k % 27));
  return suffix;
}

constexpr double kSecondsPerDay = 86400.0;

std::chrono::sys_days Epoch() { return std::chrono::sys_days(std::chrono::year(1970) / 1 / 1); }

[[noreturn]] void NotADate(const std::string& date) {
  throw std::invalid_argument(fmt::format("String '{}' was not recognized as a valid DateTime.", date));
}

}  // namespace

// Integers above 2^53 may be rounded to a nearby double, an error far smaller than the digits the
// text shows.
std::string GameHelper::FormatPrice(std::uint64_t value) { return FormatPrice(static_cast<double>(value), true); }

std::string GameHelper::FormatPrice(double value, bool willShowDouble) {
  // Must come first: infinity would keep the loop below running, since no limit exceeds it.
  if (std::isinf(value)) return "MAX";
  if (value >= 1e15) {
    int k = 0;
    double limit = 1e18;
    // Finds the first limit above the value. 2.5e15 stays at k = 0 and gives 2.5 with "aa"; 1e18
    // moves on to k = 1 with limit 1e21 and gives 1 with "ab".
    while (value >= limit) {
      ++k;
      limit = std::pow(10.0, 3 * k + 18);
    }
    return FormatNumberToDigits(value * 1000 / limit, willShowDouble, Suffix(k));
  }
  if (value < 1e4) return Text::Format(value, Text::kWhole, Engine::Culture::DecimalSeparator());
  if (value < 1e6) return FormatNumberToDigits(value / 1e3, willShowDouble, "K");
  if (value < 1e9) return FormatNumberToDigits(value / 1e6, willShowDouble, "M");
  if (value < 1e12) return FormatNumberToDigits(value / 1e9, willShowDouble, "B");
  return FormatNumberToDigits(value / 1e12, willShowDouble, "T");
}

std::string GameHelper::FormatNumberToDigits(double number, bool format, const std::string& optional) {
  std::string mark = Engine::Culture::DecimalSeparator();
  if (!format) return Text::Format(number, Text::kUpToTwo, mark) + optional;
  std::string text = Text::Format(number, Text::kTwoDecimals, mark);
  // Without this check a text that has no mark, such as "100", would be cut to "1".
  if (text.find(mark) != std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    // The device's own mark, so "12,00" trims to "12" as "12.00" does.
    if (text.ends_with(mark)) text.resize(text.size() - mark.size());
  }
  return text + optional;
}

std::string GameHelper::SimpleFormatDouble(double value, bool trimZero) {
  std::string text = Text::Format(value, Text::kTwoDecimals, Engine::Culture::DecimalSeparator());
  std::replace(text.begin(), text.end(), ',', '.');
  if (!trimZero) return text;
  while (text.ends_with('0')) text.pop_back();
  // Trimming "3.00" leaves "3.", whose empty tail means the point is dropped too; "3.50" leaves
  // "3.5", which is kept.
  auto point = text.find('.');
  if (point == std::string::npos) return text;
  std::string after = text.substr(point + 1);
  bool hasDigit = after.find_first_of("123456789") != std::string::npos;
  return hasDigit ? text : text.substr(0, point);
}

double GameHelper::Round(double value, double accuracy) {
  return static_cast<double>(std::nearbyint(static_cast<float>(value / accuracy))) * accuracy;
}

double GameHelper::ParseStringDateToTimestamp(const std::string& date) {
  static const std::regex shape(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)");
  std::smatch m;
  if (!std::regex_match(date, m, shape)) NotADate(date);
  int year = std::stoi(m[3]);
  if (m[3].length() == 2) year += year < 50 ? 2000 : 1900;  // the culture's two-digit-year window
  std::chrono::year_month_day day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(std::stoi(m[2]))),
                                  std::chrono::day(static_cast<unsigned>(std::stoi(m[1])))};
  int hours = m[4].matched ? std::stoi(m[4]) : 0;
  int minutes = m[5].matched ? std::stoi(m[5]) : 0;
  int seconds = m[6].matched ? std::stoi(m[6]) : 0;
  // The pattern checks only digit counts, so 31.02 or 25:00 gets this far and is refused here.
  if (!day.ok() || hours > 23 || minutes > 59 || seconds > 59) NotADate(date);
  double result = static_cast<double>((std::chrono::sys_days(day) - Epoch()).count()) * kSecondsPerDay +
                  hours * 3600.0 + minutes * 60.0 + seconds;
  if (result <= 0) throw std::invalid_argument("Invalid start date");
  return result;
}

std::string GameHelper::ParseTimestampToDateYYYYMMDD(double timestamp) {
  // Rounding down rather than towards zero keeps times before 1970 on their own day: -1 s gives
  // day -1, which is 1969-12-31.
  double days = std::floor(timestamp / kSecondsPerDay);
  // Years 1 to 9999: about ±3.7 million days around 1970.
  if (!std::isfinite(days) || days < -719162 || days > 2932896)
    throw std::out_of_range(fmt::format("The timestamp {} is outside the calendar", timestamp));
  std::chrono::year_month_day day{Epoch() + std::chrono::days(static_cast<long long>(days))};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

float GameHelper::GetValueByEasyInQuart(float time) { return std::clamp(time * time * time * time, 0.0f, 1.0f); }

// Rises to 1 at time 1 and falls again after it, so 0.5 and 1.5 both give 0.75.
float GameHelper::GetValueByEasyOutQuad(float time) { return std::clamp(time * (2.0f - time), 0.0f, 1.0f); }

}  // namespace Game::Scripts::Tools
