#pragma once
// Where lawnslide-server's connections wait, from accept, until their request has arrived: one
// thread polls them all, so a client that sends a byte now and then holds no worker. A request
// that has come whole goes to `ready`; one whose declared body is over the limit is answered 413
// unread (an "Expect: 100-continue" one too); one that is not whole by the read deadline, counted
// from accept, is closed. Every connection that leaves without reaching `ready` goes to `gone`.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace LocalServices {

class RequestIntake {
 public:
  using Clock = std::chrono::steady_clock;
  struct Connection {
    socket_t sock = INVALID_SOCKET;
    std::string client;
    Clock::time_point readBy;
    std::string bytes;  // what has come so far
  };
  using Ready = std::function<void(Connection)>;
  using Gone = std::function<void(socket_t, const std::string& client)>;

  RequestIntake(std::chrono::milliseconds readDeadline, std::function<std::size_t()> bodyLimit, Ready ready, Gone gone);
  ~RequestIntake();
  RequestIntake(const RequestIntake&) = delete;
  RequestIntake& operator=(const RequestIntake&) = delete;

  void Add(socket_t sock, std::string client);
  // Closes what still waits; Add afterwards closes at once.
  void Stop();

 private:
  void Loop();
  void TakeIncoming();
  // False once the connection has left (handed on, answered or dropped).
  bool Receive(Connection& connection);
  void Leave(Connection& connection, const char* answer);
  void Wake();

  std::chrono::milliseconds readDeadline;
  std::function<std::size_t()> bodyLimit;
  Ready ready;
  Gone gone;
  int wakeFd = -1;
  std::mutex lock;
  std::vector<Connection> incoming;
  bool stopping = false;
  std::map<socket_t, Connection> waiting;  // the poll thread's own
  std::thread thread;
};

}  // namespace LocalServices
