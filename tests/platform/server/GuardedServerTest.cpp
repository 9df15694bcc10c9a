// lawnslide-server under slow and greedy clients: raw sockets, so the test decides what arrives.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/server/AnalyticsEndpoint.h"
#include "platform/server/LocalServer.h"
#include "platform/server/TimeEndpoint.h"
#include "tests/support/TestWorld.h"

namespace LocalServices {
namespace {

// A TCP connection to 127.0.0.1:port from the loopback address `from`, its receives limited to
// 10 s of real time so that a server that never answers fails the test instead of hanging it.
class RawClient {
 public:
  RawClient(int port, const char* from) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{AF_INET, 0, {}, {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    timeval limit{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {}, {}};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected = connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawClient() { close(fd); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Send(const std::string& text) {
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // Whether the server has sent something (or closed) within ms of real time.
  bool AnsweredWithin(int ms) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, ms) > 0;
  }
  // Everything until the server closes (or 10 s pass).
  std::string ReadAll() {
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    return got;
  }

  int Fd() const { return fd; }
  bool connected = false;

 private:
  int fd = -1;
};

class GuardedServerTest : public ::testing::Test {
 protected:
  void Open(ServerConfig config, std::size_t maxBody = 4096) {
    config.port = 0;
    config.analyticsApiKey = "guard-key";
    AnalyticsEndpointDef def;
    def.eventsFile = dir.path() / "events.jsonl";
    def.maxBodyBytes = maxBody;
    std::vector<std::unique_ptr<ServerModule>> modules;
    modules.push_back(std::make_unique<TimeEndpoint>());
    modules.push_back(std::make_unique<AnalyticsEndpoint>(def));
    server = std::make_unique<LocalServer>(config, std::move(modules));
    ASSERT_TRUE(server->Start());
  }
  Testing::TempDir dir;
  std::unique_ptr<LocalServer> server;
};

TEST_F(GuardedServerTest, TwentySlowClientsLeaveTheServerToEveryoneElse) {
  Open(ServerConfig{});
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 20; ++i) {
    slow.push_back(std::make_unique<RawClient>(server->Port(), "127.0.0.2"));
    ASSERT_TRUE(slow.back()->connected);
    slow.back()->Send("GET /timestamp.php HTTP/1.1\r\nHost: x\r\n");  // and never the rest
  }
  httplib::Client client("127.0.0.1", server->Port());
  client.set_read_timeout(2, 0);  // the slow ones would hold every thread far longer
  auto answer = client.Get("/timestamp.php");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  // Past its share a client is turned away at once; the others are still waited for.
  int busy = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (auto& connection : slow) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (connection->AnsweredWithin(static_cast<int>(std::max<long long>(0, left.count()))))
      busy += connection->ReadAll().rfind("HTTP/1.1 503", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(busy, 20 - 8);
}

// Slow senders from several addresses, each within its share, used to hold every worker until
// the read deadline: requests now wait for their bytes without one.
TEST_F(GuardedServerTest, SlowSendersFromManyAddressesHoldNoWorker) {
  Open(ServerConfig{});
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int address = 2; address <= 6; ++address) {
    std::string from = "127.0.0." + std::to_string(address);
    for (int i = 0; i < 8; ++i) {
      slow.push_back(std::make_unique<RawClient>(server->Port(), from.c_str()));
      ASSERT_TRUE(slow.back()->connected);
      slow.back()->Send("POST /2/httpapi HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{");
    }
  }
  for (int i = 0; i < 3; ++i) {
    httplib::Client client("127.0.0.1", server->Port());
    client.set_read_timeout(2, 0);  // the slow ones hold on for 10 s
    auto answer = client.Get("/timestamp.php");
    ASSERT_TRUE(answer) << i;
    EXPECT_EQ(answer->status, 200);
  }
}

// A body declared over the limit is refused before it is sent, with or without 100-continue.
TEST_F(GuardedServerTest, ADeclaredBodyOverTheLimitIsRefusedAtOnceUnread) {
  Open(ServerConfig{}, 4096);
  for (const char* expect : {"", "Expect: 100-continue\r\n"}) {
    RawClient upload(server->Port(), "127.0.0.1");
    upload.Send(std::string("POST /2/httpapi HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n") + expect + "\r\n");
    ASSERT_TRUE(upload.AnsweredWithin(2000)) << expect;
    std::string answer = upload.ReadAll();
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 80);
  }
  // Within the limit, 100-continue is answered and the body then read.
  RawClient upload(server->Port(), "127.0.0.1");
  upload.Send("POST /2/httpapi HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
  ASSERT_TRUE(upload.AnsweredWithin(2000));
  char buffer[64] = {};
  ASSERT_GT(recv(upload.Fd(), buffer, sizeof buffer - 1, 0), 0);
  EXPECT_EQ(std::string(buffer).rfind("HTTP/1.1 100 Continue\r\n\r\n", 0), 0u) << buffer;
  upload.Send("{}");
  std::string answer = upload.ReadAll();
  EXPECT_EQ(answer.rfind("HTTP/1.1 4", 0), 0u) << answer.substr(0, 80);  // no key: refused, but answered
}

TEST_F(GuardedServerTest, ARequestThatDoesNotArriveInTimeIsCutOff) {
  ServerConfig config;
  config.readDeadlineSeconds = 0.2;
  Open(config);
  RawClient trickle(server->Port(), "127.0.0.1");
  trickle.Send("GET /timestamp.php HTTP/1.1\r\nX-Slow: ");
  // A byte every 50 ms keeps every single read well inside httplib's own time-outs.
  bool cut = false;
  for (int i = 0; i < 60 && !cut; ++i) cut = !trickle.Send("a") || trickle.AnsweredWithin(50);
  EXPECT_TRUE(cut);
  EXPECT_EQ(trickle.ReadAll().find("200 OK"), std::string::npos);
}

TEST_F(GuardedServerTest, AChunkedUploadPastTheLimitIsRefusedBeforeItEnds) {
  Open(ServerConfig{}, 4096);
  RawClient upload(server->Port(), "127.0.0.1");
  upload.Send(
      "POST /2/httpapi HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
      "Transfer-Encoding: chunked\r\n\r\n");
  std::string chunk(1024, ' ');
  for (int i = 0; i < 5; ++i) upload.Send("400\r\n" + chunk + "\r\n");  // 5 KiB, and the body never ends
  std::string answer = upload.ReadAll();
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 80);
}

}  // namespace
}  // namespace LocalServices
