/*
 * Carries one connection's bytes between httplib and the socket, with poll before each recv and
 * send so that a silent peer cannot block past the deadline. Reads are served from three places in
 * turn: bytes handed over at construction, the local buffer, then the socket. Reading has one
 * fixed end time, while the end time for writing is set by the first write. A wait that runs out
 * marks the stream as timed out, which the owner can ask about afterwards.
 */
#include "platform/server/DeadlineStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace LocalServices {

// Leaves ip empty and port 0 when the lookup fails or the socket is neither IPv4 nor IPv6.
void SocketAddress(socket_t sock, bool remote, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  int result = remote ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                      : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  ip.clear();
  port = 0;
  if (result != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}

DeadlineStream::DeadlineStream(socket_t socket, std::chrono::milliseconds readDeadline,
                               std::chrono::milliseconds writeDeadline)
    : sock(socket), writeAllowance(writeDeadline), readBy(Clock::now() + readDeadline) {}

// Takes a point in time, not a duration, so time already spent counts: with a 10 s deadline and 7
// s gone, 3 s are left for reading.
DeadlineStream::DeadlineStream(socket_t socket, Clock::time_point readDeadline, std::chrono::milliseconds writeDeadline,
                               std::string bytes)
    : sock(socket), writeAllowance(writeDeadline), readBy(readDeadline), preread(std::move(bytes)) {}

bool DeadlineStream::WaitFor(short events, Clock::time_point deadline) const {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Whole milliseconds are counted, so less than 1 ms left is already too late.
    if (left <= 0) {
      timedOut = true;
      return false;
    }
    pollfd entry{sock, events, 0};
    // Waits in slices of at most a second, which also keeps the value within poll's int: 2500 ms
    // left becomes 1000, 1000 and 500. A slice that ends with nothing ready goes round the loop
    // again.
    int ready = poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready > 0) return true;
    // A signal only interrupts the wait; other poll errors fail without being marked as a
    // time-out.
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool DeadlineStream::is_readable() const {
  // Bytes already taken from the socket are invisible to poll, so they are looked for first;
  // otherwise this could wait for data that is already here.
  return prereadAt < preread.size() || bufferStart < bufferEnd || WaitFor(POLLIN, readBy);
}

bool DeadlineStream::is_writable() const { return WaitFor(POLLOUT, writing ? writeBy : Clock::now() + writeAllowance); }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (prereadAt < preread.size()) {
    std::size_t n = std::min(size, preread.size() - prereadAt);
    std::memcpy(ptr, preread.data() + prereadAt, n);
    prereadAt += n;
    return static_cast<ssize_t>(n);
  }
  if (bufferStart == bufferEnd) {
    if (!WaitFor(POLLIN, readBy)) return -1;
    ssize_t got = recv(sock, buffer.data(), buffer.size(), 0);
    // 0 (the peer closed) and -1 (an error) go to the caller as they are, and the buffer stays
    // empty.
    if (got <= 0) return got;
    bufferStart = 0;
    bufferEnd = static_cast<std::size_t>(got);
  }
  std::size_t n = std::min(size, bufferEnd - bufferStart);
  std::memcpy(ptr, buffer.data() + bufferStart, n);
  bufferStart += n;
  return static_cast<ssize_t>(n);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (!writing) {
    writing = true;
    writeBy = Clock::now() + writeAllowance;
  }
  if (!WaitFor(POLLOUT, writeBy)) return -1;
  // May take fewer bytes than asked; the count tells the caller where to go on. MSG_NOSIGNAL turns
  // a closed peer into an error instead of a SIGPIPE that would end the process.
  return send(sock, ptr, size, MSG_NOSIGNAL);
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const { SocketAddress(sock, true, ip, port); }

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const { SocketAddress(sock, false, ip, port); }

}  // namespace LocalServices
