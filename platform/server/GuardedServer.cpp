/*
 * Counts open connections per client address around the handling of each socket. A connection
 * first has to Enter; if refused, it gets a canned 503 and is closed, otherwise it is served
 * through a DeadlineStream, closed and counted out by Leave. The two maps are shared by the pool's
 * threads, so they are touched only under the lock.
 */
#include "platform/server/GuardedServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "platform/server/DeadlineStream.h"
#include "platform/server/ServerConfig.h"

namespace LocalServices {
namespace {

constexpr char kBusy[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void CloseSocket(socket_t sock) {
  shutdown(sock, SHUT_RDWR);
  close(sock);
}

std::chrono::milliseconds Milliseconds(double seconds) {
  // The floor of 0.001 s keeps a deadline from becoming zero or negative; 2.5 gives 2500 ms.
  return std::chrono::milliseconds(static_cast<long long>(std::max(0.001, seconds) * 1000));
}

}  // namespace

ConnectionLimits ConnectionLimits::From(const ServerConfig& config) {
  ConnectionLimits limits;
  limits.perClient = std::max<std::size_t>(1, config.maxConnectionsPerClient);
  limits.readDeadline = Milliseconds(config.readDeadlineSeconds);
  limits.writeDeadline = Milliseconds(config.writeDeadlineSeconds);
  // A share of 8 gives 32 threads, a share of 10 gives 40.
  limits.threads = std::max<std::size_t>(32, 4 * limits.perClient);
  return limits;
}

GuardedServer::GuardedServer(ConnectionLimits connectionLimits) : limits(connectionLimits) {
  // Copied to a local so that the lambda holds the number itself and not a pointer to this object.
  std::size_t threads = limits.threads;
  new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
}

bool GuardedServer::Enter(const std::string& client, bool& warn) {
  std::lock_guard guard(lock);
  // A new client gets an entry of 0 here. The reference stays valid while the lock is held.
  std::size_t& held = open[client];
  if (held >= limits.perClient) {
    // exchange returns the old flag: false at the first refusal, so warn is true just once until
    // Leave erases the entry.
    warn = !std::exchange(warned[client], true);
    return false;
  }
  ++held;
  return true;
}

void GuardedServer::Leave(const std::string& client) {
  std::lock_guard guard(lock);
  // Must be called once for each Enter that returned true, or the count drifts. Erasing at zero
  // keeps the maps from growing with every address ever seen.
  if (--open[client] > 0) return;
  open.erase(client);
  warned.erase(client);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  std::string client;
  int port = 0;
  SocketAddress(sock, true, client, port);
  bool warn = false;
  if (!Enter(client, warn)) {
    if (warn)
      Engine::Log::Warning("Client {} holds {} connections; more are refused with 503", client, limits.perClient);
    // MSG_DONTWAIT keeps a refused client from blocking this thread; the - 1 leaves out the
    // string's closing null.
    send(sock, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    CloseSocket(sock);
    return false;
  }
  DeadlineStream stream(sock, limits.readDeadline, limits.writeDeadline);
  bool closed = false;
  // One request per connection, so the deadlines are per request.
  bool served = process_request(stream, true, closed, [](httplib::Request&) {});
  if (stream.TimedOut()) Engine::Log::Warning("Client {} was too slow; its connection was closed", client);
  CloseSocket(sock);
  Leave(client);
  return served;
}

}  // namespace LocalServices
