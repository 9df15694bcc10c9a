/*
 * Implements the shared inbox and the rules for how a transfer ends. Body bytes gather in the
 * outcome under the cap until Answer or Fail closes it; whichever comes first decides, and later
 * calls return false or null.
 */
#include "engine/web/WebTransport.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <utility>

namespace Engine::Web {

void Inbox::Post(std::uint64_t id) {
  {
    std::lock_guard guard(lock);
    ids.push_back(id);
  }
  // Notified after the lock is released, so a woken waiter need not block on it.
  posted.notify_all();
}

std::vector<std::uint64_t> Inbox::Take() {
  // Never waits: what a busy inbox holds is taken next frame.
  std::unique_lock guard(lock, std::try_to_lock);
  if (!guard.owns_lock()) return {};
  return std::exchange(ids, {});
}

void Inbox::WaitFor(std::chrono::milliseconds longest) {
  std::unique_lock guard(lock);
  // The condition is checked before sleeping, so an id posted earlier ends the wait at once. Ids
  // stay in place for Take.
  posted.wait_for(guard, longest, [this] { return !ids.empty(); });
}

std::string FailureText(Failure failure, std::size_t maxAnswerBytes, std::string_view detail) {
  switch (failure) {
    case Failure::TooLarge:
      return fmt::format("Answer larger than {} bytes", maxAnswerBytes);
    case Failure::TimedOut:
      return "Request timeout";
    case Failure::Stopped:
      return "Request aborted";
    case Failure::Other:
      break;
  }
  return detail.empty() ? std::string("Request failed") : std::string(detail);
}

bool TransferEnding::Announce(std::uint64_t length) {
  if (ended) return false;
  if (length <= cap) return true;
  Fail(Failure::TooLarge);
  return false;
}

char* TransferEnding::Room(std::size_t bytes) {
  if (ended) return nullptr;
  std::string& body = outcome.body;
  // The body never exceeds the cap, so the subtraction cannot wrap, whereas adding bytes to the
  // size could. With a cap of 10 and 8 bytes held, 2 more fit and 3 end the transfer.
  if (bytes > cap - body.size()) {
    Fail(Failure::TooLarge);
    return nullptr;
  }
  std::size_t start = body.size();
  body.resize(start + bytes);
  return body.data() + start;
}

bool TransferEnding::Append(const char* data, std::size_t bytes) {
  char* room = Room(bytes);
  if (!room) return false;
  std::copy(data, data + bytes, room);
  return true;
}

bool TransferEnding::Answer(long status) {
  if (ended) return false;
  ended = true;
  outcome.answered = true;
  outcome.status = status;
  return true;
}

bool TransferEnding::Fail(Failure why, std::string_view detail, long status) {
  if (ended) return false;
  ended = true;
  outcome.answered = false;
  // A time-out after a 200 status line, passed with status 0, reports 200 yet stays unanswered,
  // and the partial body is dropped.
  outcome.status = status != 0 ? status : began;
  outcome.body.clear();
  outcome.error = FailureText(why, cap, detail);
  return true;
}

}  // namespace Engine::Web
