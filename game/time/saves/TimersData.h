#pragma once
// The player's timers as saved, in creation order. Copies share the timer objects; equality
// compares their stored state.
#include <memory>
#include <vector>

#include "game/time/saves/TimerObject.h"

namespace TimeManagement::Core::Saves {

struct TimersData {
  TimersData() { Timers.reserve(10); }

  std::vector<std::shared_ptr<TimerObject>> Timers;
  double SaveTime = 0.0;  // nothing in the game writes it

  bool operator==(const TimersData& other) const;
};

}  // namespace TimeManagement::Core::Saves
