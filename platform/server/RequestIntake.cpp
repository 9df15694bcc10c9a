/*
 * Collects requests on one poll thread and passes each connection on through a callback. Add
 * queues it in `incoming` under the lock and wakes the thread, which moves it to `waiting`, a map
 * only that thread touches, and inspects its bytes as they arrive. No client socket is closed
 * here: it goes out through `ready` or `gone`. Both run on the poll thread, except that an Add
 * after Stop calls `gone` on its caller's thread.
 */
#include "platform/server/RequestIntake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/server/RequestHead.h"

namespace LocalServices {
namespace {

constexpr char kTooLarge[] = "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kHeadTooLarge[] =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace

// `thread` is the last member declared, so the others are all constructed before Loop runs.
RequestIntake::RequestIntake(std::chrono::milliseconds deadline, std::function<std::size_t()> limit, Ready onReady,
                             Gone onGone)
    : readDeadline(deadline),
      bodyLimit(std::move(limit)),
      ready(std::move(onReady)),
      gone(std::move(onGone)),
      wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread([this] { Loop(); }) {}

RequestIntake::~RequestIntake() {
  Stop();
  if (thread.joinable()) thread.join();
  // Closed only after the join, because Loop polls this descriptor until it ends.
  close(wakeFd);
}

void RequestIntake::Add(socket_t sock, std::string client) {
  Connection connection{sock, std::move(client), Clock::now() + readDeadline, {}};
  {
    std::lock_guard guard(lock);
    // Checked under the same lock as the push: a connection is either queued in time for Loop's
    // final TakeIncoming or refused here.
    if (!stopping) {
      incoming.push_back(std::move(connection));
      Wake();
      return;
    }
  }
  gone(connection.sock, connection.client);
}

void RequestIntake::Stop() {
  std::lock_guard guard(lock);
  stopping = true;
  Wake();
}

void RequestIntake::Wake() {
  std::uint64_t one = 1;
  (void)!write(wakeFd, &one, sizeof one);
}

void RequestIntake::TakeIncoming() {
  // Resets the counter before the swap. The other way round, an Add in between would lose its
  // wake-up and its connection would stay in `incoming` until another one.
  std::uint64_t count = 0;
  (void)!read(wakeFd, &count, sizeof count);
  std::vector<Connection> taken;
  {
    std::lock_guard guard(lock);
    taken.swap(incoming);
  }
  for (Connection& connection : taken) waiting.emplace(connection.sock, std::move(connection));
}

void RequestIntake::Loop() {
  std::vector<pollfd> entries;
  for (;;) {
    entries.assign(1, pollfd{wakeFd, POLLIN, 0});
    auto next = Clock::now() + std::chrono::seconds(1);
    for (auto& [sock, connection] : waiting) {
      entries.push_back(pollfd{sock, POLLIN, 0});
      next = std::min(next, connection.readBy);
    }
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    // The cast drops fractions, so 1 is added: with 2.7 ms left, poll waits 3 ms rather than
    // waking early and spinning. A deadline already past gives 0.
    poll(entries.data(), entries.size(), static_cast<int>(std::clamp<long long>(wait + 1, 0, 1000)));
    {
      std::lock_guard guard(lock);
      if (stopping) break;
    }
    if (entries[0].revents) TakeIncoming();
    for (std::size_t i = 1; i < entries.size(); ++i) {
      // Any event counts, hang-ups and errors included; recv then tells which it was.
      if (!entries[i].revents) continue;
      auto it = waiting.find(entries[i].fd);
      if (it != waiting.end() && !Receive(it->second)) waiting.erase(it);
    }
    auto now = Clock::now();
    for (auto it = waiting.begin(); it != waiting.end();) {
      if (it->second.readBy > now) {
        ++it;
        continue;
      }
      Engine::Log::Warning("Client {} was too slow; its connection was closed", it->second.client);
      Leave(it->second, nullptr);
      it = waiting.erase(it);
    }
  }
  TakeIncoming();
  for (auto& [sock, connection] : waiting) Leave(connection, nullptr);
  waiting.clear();
}

bool RequestIntake::Receive(Connection& connection) {
  char buffer[16384];
  ssize_t got = recv(connection.sock, buffer, sizeof buffer, MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  if (got <= 0) {
    Leave(connection, nullptr);  // the client went away before its request was whole
    return false;
  }
  connection.bytes.append(buffer, static_cast<std::size_t>(got));
  using State = RequestProgress::State;
  // The limit is asked for at each read. Incomplete ends at 64 KiB of head and 64 KiB of body,
  // which bounds what a waiting connection buffers.
  RequestProgress progress = InspectRequest(connection.bytes, bodyLimit());
  switch (progress.state) {
    case State::Incomplete:
      return true;
    case State::TooLarge:
      Leave(connection, kTooLarge);
      return false;
    case State::HeadTooLarge:
      Leave(connection, kHeadTooLarge);
      return false;
    case State::Continue:
      send(connection.sock, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      DropExpectHeader(connection.bytes);
      // The body may have arrived along with the head, in which case no further poll event need
      // come, so the shortened request is inspected again now.
      if (InspectRequest(connection.bytes, bodyLimit()).state == State::Incomplete) return true;
      ready(std::move(connection));
      return false;
    case State::Complete:
      ready(std::move(connection));
      return false;
  }
  return true;
}

// Leaves the map entry for the caller to erase. The flags keep a full send buffer from stalling
// the thread and a closed peer from raising SIGPIPE.
void RequestIntake::Leave(Connection& connection, const char* answer) {
  if (answer) send(connection.sock, answer, std::char_traits<char>::length(answer), MSG_NOSIGNAL | MSG_DONTWAIT);
  gone(connection.sock, connection.client);
}

}  // namespace LocalServices
