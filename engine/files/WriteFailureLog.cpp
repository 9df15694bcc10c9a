/*
 * Boils repeated write results down to a few log lines, with a set reason marking that a streak of
 * failures is on.
 */
#include "engine/files/WriteFailureLog.h"

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"

namespace Engine {

WriteFailureLog::WriteFailureLog(std::string thing, std::string meanwhile)
    : what(std::move(thing)), consequence(std::move(meanwhile)) {}

void WriteFailureLog::Failed(const FileWriteError& error) {
  reason = error.Reason();
  detail = error.what();
  // The error number is the key, so a new kind of failure within a streak still gets its line.
  if (kindsLogged.insert(error.code().value()).second)
    Log::Error("{} cannot be saved ({}); {}", what, detail, consequence);
}

void WriteFailureLog::Succeeded() {
  if (!reason) return;
  Log::Info("{} saved again after failed writes ({})", what, *reason);
  reason.reset();
  detail.clear();
  kindsLogged.clear();
}

}  // namespace Engine
