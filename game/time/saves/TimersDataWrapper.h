#pragma once
// The timers section of the live save, as the timers controller sees it. Holds a non-owning
// pointer into the save; Dispose forgets it.
#include <memory>
#include <vector>

#include "game/time/saves/TimersData.h"

namespace TimeManagement::Core::Saves {

class TimersDataWrapper {
 public:
  explicit TimersDataWrapper(TimersData& data) : timersData(&data) {}

  int GetCountOfTimers() const;
  // Null when index is at or past the count; a negative index throws std::out_of_range.
  std::shared_ptr<TimerObject> GetTimer(int index) const;
  std::shared_ptr<TimerObject> GetTimer(::TimeManagement::Core::TypeTimer typeTimer) const;
  void AddTimer(std::shared_ptr<TimerObject> timer);
  void RemoveTimer(const std::shared_ptr<TimerObject>& timer);  // first occurrence
  std::vector<std::shared_ptr<TimerObject>> GetAllTimer() const;
  double SaveTime() const;
  void SetSaveTime(double value);
  void Dispose() { timersData = nullptr; }
  bool IsDisposed() const { return timersData == nullptr; }

 private:
  TimersData& Data() const;
  TimersData* timersData;
};

}  // namespace TimeManagement::Core::Saves
