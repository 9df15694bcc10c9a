#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Testing {

TestHttpServer::TestHttpServer() : TestHttpServer(std::make_unique<httplib::Server>(), "http") {}

TestHttpServer::TestHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server(std::move(server)), scheme(std::move(scheme)) {
  // One request per connection: a client's idle keep-alive connection never holds up the stop.
  this->server->set_keep_alive_max_count(1);
  port = this->server->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
}

TestHttpServer::~TestHttpServer() {
  {
    std::lock_guard guard(lock);
    stopping = true;
  }
  wake.notify_all();
  server->stop();
  if (thread.joinable()) thread.join();
}

void TestHttpServer::HangOn(const std::string& path) {
  server->Get(path, [this](const httplib::Request&, httplib::Response& response) {
    std::unique_lock guard(lock);
    // Bounded, so a forgotten server can never hold a test run for long.
    wake.wait_for(guard, std::chrono::seconds(30), [this] { return stopping; });
    response.set_content("late", "text/plain");
  });
}

void TestHttpServer::Start() {
  thread = std::thread([this] { server->listen_after_bind(); });
  // A stop() before the accept loop runs would be lost and the loop would never end.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

std::string TestHttpServer::Url(const std::string& path) const {
  return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

namespace {

// A socket bound to 127.0.0.1 and a free port; *port is set to that port.
int BoundSocket(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot find an unused port");
  }
  *port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

int UnusedPort() {
  int port = 0;
  ::close(BoundSocket(&port));
  return port;
}

SilentServer::SilentServer() : fd(BoundSocket(&port)) {
  // The kernel completes the handshakes of a listening socket by itself: every connection is
  // taken, and nothing is ever read or answered.
  if (::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot listen on a local port");
  }
}

SilentServer::~SilentServer() { ::close(fd); }

std::string SilentServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace Testing
