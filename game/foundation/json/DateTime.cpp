/*
 * Keeps a date and time as one count of microseconds and works out the calendar fields from it on
 * request. Changes build a new value: months and years go through MovedToMonth, smaller units
 * through AddMicroseconds. Both end in the constructor that calls Checked, so a count outside the
 * supported years is never stored.
 */
#include "game/foundation/json/DateTime.h"

#include <cmath>
#include <stdexcept>

namespace Utilities::JSON {

namespace {

using namespace std::chrono;

const sys_days kFirstDay = sys_days{year{1} / January / 1};
// Exclusive end: the first microsecond of year 10000. It is computed from kFirstDay, which must
// stay above it.
const microseconds kEnd = duration_cast<microseconds>(sys_days{year{10000} / January / 1} - kFirstDay);

microseconds Checked(microseconds value) {
  if (value < microseconds{0} || value >= kEnd) throw std::out_of_range("The date lies outside years 1 to 9999");
  return value;
}

// January of year 1 is 12, and March 2024 is 2024 * 12 + 2 = 24290.
std::int64_t MonthIndex(const year_month_day& date) {
  return std::int64_t{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1;
}

}  // namespace

DateTime::DateTime(Micros since) : sinceFirstDay(Checked(since)) {}

DateTime::DateTime(int y, int m, int d, int hour, int minute, int second) {
  year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // ok() refuses days the month lacks, such as 30 February; second 60 is refused too.
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::out_of_range("The date or time does not exist");
  sinceFirstDay =
      Checked(duration_cast<Micros>(sys_days{date} - kFirstDay) + hours{hour} + minutes{minute} + seconds{second});
}

year_month_day DateTime::Date() const { return year_month_day{floor<days>(kFirstDay + sinceFirstDay)}; }

int DateTime::Year() const { return static_cast<int>(Date().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }

int DateTime::Hour() const {
  auto time = kFirstDay + sinceFirstDay;
  // What is left after the last midnight, cut to whole hours. Minute and Second do the same one
  // unit down: at 13:45:10 Minute takes off 13:00 and cuts 45:10 to 45.
  return static_cast<int>(duration_cast<hours>(time - floor<days>(time)).count());
}
int DateTime::Minute() const {
  auto time = kFirstDay + sinceFirstDay;
  return static_cast<int>(duration_cast<minutes>(time - floor<hours>(time)).count());
}
int DateTime::Second() const {
  auto time = kFirstDay + sinceFirstDay;
  return static_cast<int>(duration_cast<seconds>(time - floor<minutes>(time)).count());
}

DateTime DateTime::AddYears(int count) const { return MovedToMonth(MonthIndex(Date()) + std::int64_t{count} * 12); }

DateTime DateTime::AddMonths(int count) const { return MovedToMonth(MonthIndex(Date()) + count); }

DateTime DateTime::MovedToMonth(std::int64_t index) const {
  // Checked before building the date: chrono's year holds only about ±32767 and would wrap.
  if (index < 12 || index >= 10000 * 12) throw std::out_of_range("The date lies outside years 1 to 9999");
  year_month_day date = Date();
  // Set aside and added back at the end, so a move by months leaves the clock time unchanged.
  auto timeOfDay = sinceFirstDay - duration_cast<Micros>(sys_days{date} - kFirstDay);
  // Reverses MonthIndex: 24290 gives year 2024 and remainder 2, hence month 3.
  year_month_day moved{year{static_cast<int>(index / 12)}, month{static_cast<unsigned>(index % 12 + 1)}, date.day()};
  // 29 February 2024 plus one year lands here and becomes 28 February 2025.
  if (!moved.ok()) moved = moved.year() / moved.month() / last;
  return DateTime(duration_cast<Micros>(sys_days{moved} - kFirstDay) + timeOfDay);
}

DateTime DateTime::AddMicroseconds(double micros) const {
  double target = static_cast<double>(sinceFirstDay.count()) + std::round(micros);
  // Written as a negated range test so that NaN, which fails every comparison, also throws instead
  // of reaching the integer cast.
  if (!(target >= 0 && target < static_cast<double>(kEnd.count())))
    throw std::out_of_range("The date lies outside years 1 to 9999");
  return DateTime(Micros{static_cast<std::int64_t>(target)});
}

}  // namespace Utilities::JSON
