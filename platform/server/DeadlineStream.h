#pragma once
// The socket of one connection as httplib reads and writes it, under a deadline: reading must be
// done by the read deadline (counted from the connection's start), and once the answer begins,
// writing by the write deadline (counted from the first write). Past a deadline every read and
// write fails, which ends the connection.
#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace LocalServices {

class DeadlineStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;
  DeadlineStream(socket_t sock, std::chrono::milliseconds readDeadline, std::chrono::milliseconds writeDeadline);
  // A connection whose first bytes were read already (they are read again first), to be read
  // whole by `readBy`.
  DeadlineStream(socket_t sock, Clock::time_point readBy, std::chrono::milliseconds writeDeadline, std::string preread);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock; }

  // Whether a deadline ended the connection (for the log).
  bool TimedOut() const { return timedOut; }

 private:
  // Waits for the socket to be ready for events until the deadline; false past it.
  bool WaitFor(short events, Clock::time_point deadline) const;

  socket_t sock;
  std::chrono::milliseconds writeAllowance;
  Clock::time_point readBy;
  Clock::time_point writeBy{};
  bool writing = false;
  mutable bool timedOut = false;
  std::array<char, 4096> buffer{};  // httplib reads request lines a byte at a time
  std::size_t bufferStart = 0, bufferEnd = 0;
  std::string preread;
  std::size_t prereadAt = 0;
};

// "1.2.3.4" and the port of either end of a connected socket.
void SocketAddress(socket_t sock, bool remote, std::string& ip, int& port);

}  // namespace LocalServices
