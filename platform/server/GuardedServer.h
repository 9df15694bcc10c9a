#pragma once
// lawnslide-server's HTTP server: httplib's, but slow or greedy clients cannot stall it.
// Connections are admitted at accept: each client address may hold a bounded number, and all of
// them together another; more are answered 503 at once. An admitted connection waits in the
// intake (RequestIntake.h, one thread for all) until its whole request has come, within the read
// deadline counted from accept; only then does a worker take it, so clients that trickle bytes
// hold no worker at all. The answer must then be taken within the write deadline. One request
// per connection. httplib's own time-outs are per read and per write, so a client sending a byte
// every few seconds would otherwise hold a thread for ever.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/server/RequestIntake.h"

namespace LocalServices {

struct ServerConfig;

struct ConnectionLimits {
  std::size_t perClient = 8;
  std::size_t total = 512;  // waiting and being served, all clients together
  std::chrono::milliseconds readDeadline{10000};
  std::chrono::milliseconds writeDeadline{10000};
  std::size_t threads = 32;

  static ConnectionLimits From(const ServerConfig& config);
};

class GuardedServer final : public httplib::Server {
 public:
  explicit GuardedServer(ConnectionLimits limits);
  ~GuardedServer() override;
  const ConnectionLimits& Limits() const { return limits; }

 private:
  class AcceptQueue;
  // On the accept thread: admits the connection into the intake, or refuses it.
  bool process_and_close_socket(socket_t sock) override;
  void Serve(RequestIntake::Connection connection);
  void Close(socket_t sock, const std::string& client);
  // False when the client already holds its share (warn: the first refusal since it had none),
  // or every connection is taken.
  bool Enter(const std::string& client, bool& warn, bool& full);
  void Leave(const std::string& client);

  const ConnectionLimits limits;
  std::mutex lock;
  std::map<std::string, std::size_t> open;  // client address → connections held
  std::map<std::string, bool> warned;       // refused since it last held none: one log line
  std::size_t held = 0;
  bool warnedFull = false;
  std::unique_ptr<httplib::ThreadPool> workers;
  std::unique_ptr<RequestIntake> intake;  // after the workers: it hands them requests until it stops
};

}  // namespace LocalServices
