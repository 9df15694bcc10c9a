#pragma once
// A calendar date and time of day without a time zone, years 1 to 9999, to the microsecond.
// The default value is 0001-01-01 00:00:00. Adding months or years keeps the day of the month
// where it exists and otherwise takes the month's last day (31 Jan + 1 month = 28/29 Feb).
#include <chrono>
#include <cstdint>

namespace Utilities::JSON {

class DateTime {
 public:
  DateTime() = default;
  // Throws std::out_of_range for a date that does not exist or lies outside years 1–9999.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // Each throws std::out_of_range when the result leaves years 1–9999.
  DateTime AddYears(int years) const;
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return AddMicroseconds(days * 86400e6); }
  DateTime AddHours(double hours) const { return AddMicroseconds(hours * 3600e6); }
  DateTime AddMinutes(double minutes) const { return AddMicroseconds(minutes * 60e6); }
  DateTime AddSeconds(double seconds) const { return AddMicroseconds(seconds * 1e6); }

  bool operator==(const DateTime&) const = default;

 private:
  using Micros = std::chrono::microseconds;
  explicit DateTime(Micros sinceFirstDay);
  // months counted from January of year 0; the count is 64-bit so no int argument can overflow it
  DateTime MovedToMonth(std::int64_t monthIndex) const;
  DateTime AddMicroseconds(double micros) const;
  std::chrono::year_month_day Date() const;
  Micros sinceFirstDay{0};  // since 0001-01-01 00:00:00
};

}  // namespace Utilities::JSON
