/*
 * Blocks waiting threads on a condition variable for as long as one mutex-guarded flag is set.
 */
#include "engine/core/StartupGate.h"

#include <condition_variable>
#include <mutex>

namespace Engine::StartupGate {
namespace {

std::mutex mutex;
std::condition_variable released;
bool held = false;

}  // namespace

void Hold() {
  std::lock_guard lock(mutex);
  held = true;
}

void Release() {
  {
    std::lock_guard lock(mutex);
    held = false;
  }
  released.notify_all();
}

void WaitUntilReleased(std::chrono::milliseconds longest) {
  std::unique_lock lock(mutex);
  // The predicate is tested before sleeping, so an open gate returns at once and a spurious
  // wake-up does not end the wait.
  released.wait_for(lock, longest, [] { return !held; });
}

}  // namespace Engine::StartupGate
