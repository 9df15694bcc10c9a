/*
 * Moves each connection through admission, intake, a worker and closing. The accept thread counts
 * it in with Enter and passes it to the intake, which hands it on to the worker pool, where Serve
 * answers it through a DeadlineStream. Close ends an admitted connection and gives its place back
 * through Leave, so each successful Enter needs exactly one Close. The counts are shared by these
 * threads and change only under the lock.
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

std::chrono::milliseconds Milliseconds(double seconds) {
  // Zero or negative settings become 1 ms; 2.5 becomes 2500 ms.
  return std::chrono::milliseconds(static_cast<long long>(std::max(0.001, seconds) * 1000));
}

}  // namespace

// httplib hands each accepted socket to its task queue: this one runs the hand-over at once, on
// the accept thread, so that admission and the intake come before any worker.
class GuardedServer::AcceptQueue final : public httplib::TaskQueue {
 public:
  explicit AcceptQueue(GuardedServer& server) : server(server) {}
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override { server.intake->Stop(); }

 private:
  GuardedServer& server;
};

ConnectionLimits ConnectionLimits::From(const ServerConfig& config) {
  ConnectionLimits limits;
  // A limit of 0 would refuse every connection.
  limits.perClient = std::max<std::size_t>(1, config.maxConnectionsPerClient);
  limits.readDeadline = Milliseconds(config.readDeadlineSeconds);
  limits.writeDeadline = Milliseconds(config.writeDeadlineSeconds);
  // Threads and total are at least four times one client's share, so a single address can hold at
  // most a quarter of either: 8 per client gives 32 threads and 512 connections, 200 gives 800 of
  // both.
  limits.threads = std::max<std::size_t>(32, 4 * limits.perClient);
  limits.total = std::max<std::size_t>(limits.total, 4 * limits.perClient);
  return limits;
}

GuardedServer::GuardedServer(ConnectionLimits connectionLimits)
    : limits(connectionLimits),
      workers(std::make_unique<httplib::ThreadPool>(limits.threads)),
      intake(std::make_unique<RequestIntake>(
          limits.readDeadline, [this] { return payload_max_length_; },
          [this](RequestIntake::Connection connection) {
            // std::function needs a callable it can copy, so the connection sits behind a shared
            // pointer and is moved out once, when the job runs.
            auto shared = std::make_shared<RequestIntake::Connection>(std::move(connection));
            workers->enqueue([this, shared] { Serve(std::move(*shared)); });
          },
          [this](socket_t sock, const std::string& client) { Close(sock, client); })) {
  new_task_queue = [this] { return new AcceptQueue(*this); };
}

GuardedServer::~GuardedServer() {
  intake.reset();  // nothing more is handed to the workers
  // Runs the jobs still queued and joins the threads while the lock and the counts they use still
  // exist.
  workers->shutdown();
}

bool GuardedServer::Enter(const std::string& client, bool& warn, bool& full) {
  std::lock_guard guard(lock);
  full = held >= limits.total;
  std::size_t& mine = open[client];
  if (full || mine >= limits.perClient) {
    // The lookup above created an entry for a client that holds nothing; it is removed so that
    // refused addresses do not pile up in the map.
    if (mine == 0) open.erase(client);
    // exchange returns the old flag, so warn is true for the first refusal and false for repeats
    // until Leave resets the flag.
    warn = full ? !std::exchange(warnedFull, true) : !std::exchange(warned[client], true);
    return false;
  }
  ++mine;
  ++held;
  return true;
}

void GuardedServer::Leave(const std::string& client) {
  std::lock_guard guard(lock);
  if (--held < limits.total) warnedFull = false;
  if (--open[client] > 0) return;
  open.erase(client);
  warned.erase(client);
}

void GuardedServer::Close(socket_t sock, const std::string& client) {
  shutdown(sock, SHUT_RDWR);
  // The socket is closed before its place is given back, so the count never falls below the number
  // of admitted sockets still open.
  close(sock);
  Leave(client);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  std::string client;
  int port = 0;
  // The port is not part of the key, so connections from one address count together.
  SocketAddress(sock, true, client, port);
  bool warn = false, full = false;
  if (!Enter(client, warn, full)) {
    if (warn && full)
      Engine::Log::Warning("{} connections are open; more are refused with 503", limits.total);
    else if (warn)
      Engine::Log::Warning("Client {} holds {} connections; more are refused with 503", client, limits.perClient);
    // MSG_DONTWAIT keeps a refused client from holding up the accept thread; the -1 leaves out the
    // string's closing zero byte.
    send(sock, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return false;
  }
  intake->Add(sock, std::move(client));
  return true;
}

void GuardedServer::Serve(RequestIntake::Connection connection) {
  DeadlineStream stream(connection.sock, connection.readBy, limits.writeDeadline, std::move(connection.bytes));
  bool closed = false;
  // The true asks httplib to close after this answer, which keeps it to one request per
  // connection.
  process_request(stream, true, closed, [](httplib::Request&) {});
  if (stream.TimedOut()) Engine::Log::Warning("Client {} was too slow; its connection was closed", connection.client);
  Close(connection.sock, connection.client);
}

}  // namespace LocalServices
