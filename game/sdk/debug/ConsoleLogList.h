#pragma once
// What the on-screen console lists: the records in arrival order, optionally only the newest
// few, shown per type (filter) and with equal consecutive records merged into one with a count
// (collapse). Main thread only; other threads hand records over through a ConcurrentQueue.
#include <array>
#include <cstddef>
#include <vector>

#include "game/sdk/tools/ConsoleRecord.h"

namespace KestrovaSDK {

class ConsoleLogList {
 public:
  static constexpr std::size_t TypeCount = 5;

  void Add(Log record);
  void Clear() {
    records.clear();
    ++version;
  }
  // Keeps only the newest maxCount records (none below 1).
  void Restrict(std::size_t maxCount);

  bool collapsed = false;
  std::array<bool, TypeCount> shown{true, true, true, true, true};  // by LogType
  bool IsShown(LogType type) const { return shown[static_cast<std::size_t>(type)]; }

  const std::vector<Log>& Records() const { return records; }
  // The records as the window lists them: filtered, then collapsed when asked.
  std::vector<Log> Visible() const;
  // Grows whenever the records change, so a view knows when to redraw.
  std::size_t Version() const { return version; }

 private:
  std::vector<Log> records;
  std::size_t version = 0;
};

}  // namespace KestrovaSDK
