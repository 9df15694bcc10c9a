/*
 * Keeps console records in arrival order and derives the displayed list from them on request,
 * leaving the stored records as they are.
 */
#include "game/sdk/debug/ConsoleLogList.h"

namespace KestrovaSDK {

void ConsoleLogList::Add(Log record) {
  records.push_back(std::move(record));
  ++version;
}

void ConsoleLogList::Restrict(std::size_t maxCount) {
  if (maxCount == 0) maxCount = 1;
  if (records.size() <= maxCount) return;
  // The oldest records stand in front: with 5 records and a maxCount of 3, the first 2 go.
  records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(maxCount));
  ++version;
}

std::vector<Log> ConsoleLogList::Visible() const {
  std::vector<Log> visible;
  for (const Log& record : records) {
    if (!IsShown(record.type)) continue;
    // The comparison is with the last listed record, after filtering, so equal records separated
    // only by hidden ones still merge.
    if (collapsed && !visible.empty() && visible.back().Equals(record)) {
      visible.back().count += record.count;
      continue;
    }
    visible.push_back(record);
  }
  return visible;
}

}  // namespace KestrovaSDK
