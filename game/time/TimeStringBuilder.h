#pragma once
// TimeStringBuilder: the short texts timer displays show for a duration — a digital timer
// ("01:02:05", "01:02"), minutes and seconds ("62:05") and a clock with unit letters
// ("01h 02m 05s"). Groups have at least two digits; longer numbers keep all of theirs. The timer
// forms may blink their divider: a colon for two thirds of every π/3 seconds of game time and a
// space for the rest, so a running timer visibly ticks.
#include <string>

#include "game/time/TimeLeft.h"

namespace TimeManagement::Core {

class TimeStringBuilder {
 public:
  static std::string GetTimeStringLikeTimer(const TimeLeft& time, bool withSecond, bool withAnimDevide = true);
  static std::string GetTimeStringLikeTimer(double time, bool withSecond, bool withAnimDevide = true);
  // Minutes are not limited to 59: 1 h 2 min 5 s reads "62:05".
  static std::string GetTimeStringMinutesSeconds(double time, bool withAnimDevide = true);
  // The unit letters are fixed, not translated.
  static std::string GetTimeStringLikeClock(const TimeLeft& time, bool withSecond);
  static std::string GetTimeStringLikeClock(double time, bool withSecond);

 private:
  static std::string GetAnimDivide();
  static std::string Divider(bool withAnimDevide) { return withAnimDevide ? GetAnimDivide() : ":"; }
  static constexpr const char* GetHoursString = "h";
  static constexpr const char* GetMinutsString = "m";
  static constexpr const char* GetSecondsString = "s";
};

}  // namespace TimeManagement::Core
