#pragma once
// The world's HTTP client. The back end (WebTransport.h) carries each request without holding up
// a frame: on the desktop on a worker thread of its own (desktop/WebTransfer.h, WebWorkers.h), so
// a slow name lookup, an abort, a time-out or the world's end never waits; in the browser through
// the page's fetch. The frame hook picks up finished requests at the start of every frame and
// completes them on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/web/WebRequest.h"

namespace Engine {

class World;
namespace Web {
class Inbox;
class Transfer;
}  // namespace Web

class WebService {
 public:
  explicit WebService(World& world);
  // Running requests complete as aborted, without callbacks; their transfers end by themselves.
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  void Start(const std::shared_ptr<WebRequest>& request);
  // Completes the request at once as aborted; its transfer ends by itself.
  void Abort(WebRequest& request);
  // Completes the requests whose transfers have ended; the frame hook calls it.
  void Poll();
  // Blocks until a transfer has ended or the wait is over, for loops that have no other reason to
  // wait between frames (the headless runner, tests). Does not poll. Returns at once where no wait
  // can see a transfer end (CanWaitForNetwork).
  void WaitForNetwork(std::chrono::milliseconds longest);
  // False in the browser: its transfers end between frames only, so nothing may loop waiting.
  static bool CanWaitForNetwork();
  // Requests that have not completed yet (aborted ones are complete).
  std::size_t RunningCount() const { return running.size(); }

 private:
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<Web::Transfer> transfer;
  };
  void Finish(Running& done);
  World& world;
  SubscriptionId hook = 0;
  std::shared_ptr<Web::Inbox> inbox;
  std::uint64_t lastId = 0;
  std::unordered_map<std::uint64_t, Running> running;  // aborted ones are dropped at once
};

}  // namespace Engine
