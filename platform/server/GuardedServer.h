#pragma once
// lawnslide-server's HTTP server: httplib's, but a few slow or greedy clients cannot stall it.
// Each connection carries one request and has a read deadline (the whole request, body included,
// must arrive within it) and then a write deadline (the whole answer must be taken within it);
// past either the connection is closed. httplib's own time-outs are per read and per write, so a
// client sending a byte every few seconds would hold a thread for ever. Each client address may
// hold a bounded number of connections; more are answered 503 at once. The thread pool is larger
// than one client's share, so 20 slow clients leave threads for everybody else.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace LocalServices {

struct ServerConfig;

struct ConnectionLimits {
  std::size_t perClient = 8;
  std::chrono::milliseconds readDeadline{10000};
  std::chrono::milliseconds writeDeadline{10000};
  std::size_t threads = 32;  // at least 4 clients' shares

  static ConnectionLimits From(const ServerConfig& config);
};

class GuardedServer final : public httplib::Server {
 public:
  explicit GuardedServer(ConnectionLimits limits);
  const ConnectionLimits& Limits() const { return limits; }

 private:
  bool process_and_close_socket(socket_t sock) override;
  // False when the client already holds its share; warn: the first refusal since it had none.
  bool Enter(const std::string& client, bool& warn);
  void Leave(const std::string& client);

  const ConnectionLimits limits;
  std::mutex lock;
  std::map<std::string, std::size_t> open;  // client address → connections held
  std::map<std::string, bool> warned;       // refused since it last held none: one log line
};

}  // namespace LocalServices
