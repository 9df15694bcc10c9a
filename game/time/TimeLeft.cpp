#include "game/time/TimeLeft.h"

#include <limits>

namespace TimeManagement::Core {

TimeLeft::TimeLeft(double time) {
  constexpr double most = std::numeric_limits<std::int32_t>::max();
  double whole = std::trunc(time > 0 ? time : 0.0);  // NaN fails the test and reads as 0
  auto s = static_cast<std::int32_t>(whole < most ? whole : most);
  Hours = s / 3600;
  Minutes = s / 60 - Hours * 60;
  Seconds = s % 60;
}

}  // namespace TimeManagement::Core
