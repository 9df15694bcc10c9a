/*
 * Formats durations as timer or clock text. The overloads taking seconds split them through
 * TimeLeft first, so its clamping of negative and huge values applies to them as well.
 */
#include "game/time/TimeStringBuilder.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

#include "engine/core/Time.h"

namespace TimeManagement::Core {

std::string TimeStringBuilder::GetAnimDivide() {
  // Game time 0 gives sin 0 = 0, a space; 0.5 gives |sin 1.5| ≈ 1, a colon; 1.0 gives |sin 3| ≈
  // 0.14, a space again.
  return std::fabs(std::sin(3.0 * static_cast<double>(Engine::Time::time()))) > 0.5 ? ":" : " ";
}

std::string TimeStringBuilder::GetTimeStringLikeTimer(const TimeLeft& time, bool withSecond, bool withAnimDevide) {
  // Taken once, so both dividers of a text blink together.
  std::string d = Divider(withAnimDevide);
  if (withSecond) return fmt::format("{:02}{}{:02}{}{:02}", time.Hours, d, time.Minutes, d, time.Seconds);
  // Seconds are dropped, not rounded: 59 seconds reads "00:00" with a colon divider.
  return fmt::format("{:02}{}{:02}", time.Hours, d, time.Minutes);
}

std::string TimeStringBuilder::GetTimeStringLikeTimer(double time, bool withSecond, bool withAnimDevide) {
  return GetTimeStringLikeTimer(TimeLeft(time), withSecond, withAnimDevide);
}

std::string TimeStringBuilder::GetTimeStringMinutesSeconds(double time, bool withAnimDevide) {
  TimeLeft split(time);
  // 7384 seconds split into 2 h 3 min 4 s, so 2 * 60 + 3 = 123 minutes and the text is "123:04".
  std::int64_t minutes = static_cast<std::int64_t>(split.Hours) * 60 + split.Minutes;
  return fmt::format("{:02}{}{:02}", minutes, Divider(withAnimDevide), split.Seconds);
}

std::string TimeStringBuilder::GetTimeStringLikeClock(const TimeLeft& time, bool withSecond) {
  if (withSecond)
    return fmt::format("{:02}{} {:02}{} {:02}{}", time.Hours, GetHoursString, time.Minutes, GetMinutsString,
                       time.Seconds, GetSecondsString);
  return fmt::format("{:02}{} {:02}{}", time.Hours, GetHoursString, time.Minutes, GetMinutsString);
}

std::string TimeStringBuilder::GetTimeStringLikeClock(double time, bool withSecond) {
  return GetTimeStringLikeClock(TimeLeft(time), withSecond);
}

}  // namespace TimeManagement::Core
