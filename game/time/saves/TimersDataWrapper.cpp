/*
 * Gives access to the timer list inside a save that somebody else owns. Reads and writes go
 * through one checked accessor, so after Dispose they throw instead of following a null pointer.
 * The save must outlive the wrapper or be detached with Dispose first.
 */
#include "game/time/saves/TimersDataWrapper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TimeManagement::Core::Saves {

TimersData& TimersDataWrapper::Data() const {
  if (!timersData) throw std::logic_error("The timers data wrapper was disposed");
  return *timersData;
}

int TimersDataWrapper::GetCountOfTimers() const { return static_cast<int>(Data().Timers.size()); }

std::shared_ptr<TimerObject> TimersDataWrapper::GetTimer(int index) const {
  if (index < 0) throw std::out_of_range("Timer index " + std::to_string(index) + " is negative");
  auto& timers = Data().Timers;
  // The negative check above makes this cast to an unsigned size valid.
  return static_cast<std::size_t>(index) < timers.size() ? timers[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<TimerObject> TimersDataWrapper::GetTimer(::TimeManagement::Core::TypeTimer typeTimer) const {
  // With several timers of one kind the earliest added wins; null entries are skipped.
  for (const auto& timer : Data().Timers)
    if (timer && timer->TypeTimer == typeTimer) return timer;
  return nullptr;
}

void TimersDataWrapper::AddTimer(std::shared_ptr<TimerObject> timer) { Data().Timers.push_back(std::move(timer)); }

void TimersDataWrapper::RemoveTimer(const std::shared_ptr<TimerObject>& timer) {
  auto& timers = Data().Timers;
  // Matches by object identity, not content; an unknown timer changes nothing.
  if (auto it = std::find(timers.begin(), timers.end(), timer); it != timers.end()) timers.erase(it);
}

std::vector<std::shared_ptr<TimerObject>> TimersDataWrapper::GetAllTimer() const { return Data().Timers; }
double TimersDataWrapper::SaveTime() const { return Data().SaveTime; }
void TimersDataWrapper::SetSaveTime(double value) { Data().SaveTime = value; }

}  // namespace TimeManagement::Core::Saves
