/*
 * Compares two saved timer lists position by position, so the same timers in another order count
 * as different.
 */
#include "game/time/saves/TimersData.h"

#include <algorithm>

namespace TimeManagement::Core::Saves {

bool TimersData::operator==(const TimersData& other) const {
  // Lists of different lengths are unequal.
  return SaveTime == other.SaveTime &&
         std::equal(Timers.begin(), Timers.end(), other.Timers.begin(), other.Timers.end(),
                    [](const auto& a, const auto& b) { return a == b || (a && b && a->SameState(*b)); });
}

}  // namespace TimeManagement::Core::Saves
