/*
 * Computes a stored text at most once, whichever thread asks, and passes such values between two
 * threads. Hand and Take carry them one way, Report and TakeOutcome bring their fate back, all
 * under one mutex.
 */
#include "engine/prefs/DeferredValues.h"

#include <exception>
#include <utility>

namespace Engine {

DeferredValue::DeferredValue(std::string key, std::string input, Transform transform)
    : key(std::move(key)), input(std::move(input)), transform(std::move(transform)) {}

const std::optional<std::string>& DeferredValue::Stored(std::string* error) {
  // Other callers wait here until the first is done. Catching inside matters: an exception leaving
  // call_once would let the transform run again.
  std::call_once(once, [this] {
    try {
      stored = transform(input);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    input.clear();
    input.shrink_to_fit();
  });
  if (error && !stored) *error = failure;
  return stored;
}

void DeferredHandover::Hand(std::vector<DeferredValuePtr> values) {
  std::lock_guard lock(mutex);
  handed.insert(handed.end(), std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
}

std::vector<DeferredValuePtr> DeferredHandover::Take() {
  std::lock_guard lock(mutex);
  // Leaves the list empty, so each handed entry is taken once.
  return std::exchange(handed, {});
}

void DeferredHandover::Report(const std::vector<DeferredValuePtr>& values, bool written, bool appended) {
  std::lock_guard lock(mutex);
  outcome.appended = outcome.appended || appended;
  auto& into = written ? outcome.written : outcome.failed;
  into.insert(into.end(), values.begin(), values.end());
}

DeferredHandover::Outcome DeferredHandover::TakeOutcome() {
  std::lock_guard lock(mutex);
  return std::exchange(outcome, {});
}

}  // namespace Engine
