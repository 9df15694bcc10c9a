#pragma once
// An HTTP server on 127.0.0.1 and a free port for tests, serving on its own thread and stopping
// by itself when it goes out of scope; plus a frame loop that waits for the network between
// frames instead of sleeping.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/web/WebService.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class TestHttpServer {
 public:
  TestHttpServer();                                                                      // plain HTTP
  explicit TestHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme);  // e.g. an SSLServer, "https"
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Add routes here, then Start().
  httplib::Server& Routes() { return *server; }
  // A route that answers only when the server stops: for time limits.
  void HangOn(const std::string& path);
  void Start();

  int Port() const { return port; }
  std::string Url(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server;
  std::string scheme;
  std::thread thread;
  std::mutex lock;
  std::condition_variable wake;
  bool stopping = false;
  int port = 0;
};

// A local port that nothing listens on (bound, then closed), for refused connections.
int UnusedPort();

// A local port that takes connections and never says a word: a host that does not answer.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string Url(const std::string& path) const;

 private:
  int port = 0;
  int fd;
};

// Steps frames until done() holds or maxFrames ran, waiting up to 20 ms of real time for network
// activity before each frame. Returns whether done() held. While a transfer is under way the clock
// moves by the real time waited, as a windowed game's does, so a request's time limit (kept on the
// world's clock) is real seconds however slow the machine; otherwise by a frame's length.
template <class Pred>
bool StepNetworkUntil(TestWorld& t, Pred done, int maxFrames = 500) {
  auto& web = t.world().Service<Engine::WebService>();
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    double dt = TestWorld::kFrame;
    if (web.TransfersInFlight() > 0) {
      auto begun = std::chrono::steady_clock::now();
      web.WaitForNetwork(std::chrono::milliseconds(20));
      dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
    t.Step(1, dt);
  }
  return done();
}

}  // namespace Testing
