#pragma once
// The world's HTTP client. The back end (WebTransport.h) carries each request without holding up
// a frame: on the desktop on a worker thread of its own (desktop/WebTransfer.h, WebWorkers.h), so
// a slow name lookup, an abort or the world's end never waits; in the browser through the page's
// fetch. The frame hook picks up finished requests at the start of every frame and completes them
// on the main thread.
//
// Transfers are bounded (TransferSlots.h): a request that finds no free slot waits in a queue and
// starts, in order, once one is given back. A request's time limit runs on the world's real-time
// clock from the moment it is sent, queue included, in both back ends alike; so a headless run on
// a fast hand-driven clock times its requests out as fast as it retries them.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/web/TransferSlots.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransport.h"

namespace Engine {

class World;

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
  // Completes the requests whose transfers have ended or whose time is up, then starts waiting
  // ones that have a slot now; the frame hook calls it.
  void Poll();
  // Blocks until a transfer has ended or the wait is over, for loops that have no other reason to
  // wait between frames (the headless runner, tests). Does not poll. Returns at once where no wait
  // can see a transfer end (CanWaitForNetwork).
  void WaitForNetwork(std::chrono::milliseconds longest);
  // False in the browser: its transfers end between frames only, so nothing may loop waiting.
  static bool CanWaitForNetwork();

  void SetBounds(Web::TransferBounds bounds);
  const Web::TransferBounds& Bounds() const { return slots.Bounds(); }
  // Requests that have not completed yet, waiting ones included (aborted ones are complete).
  std::size_t RunningCount() const { return running.size() + waiting.size(); }
  // Transfers under way, also those of completed requests that have not ended yet.
  std::size_t TransfersInFlight() const { return slots.Taken(); }
  std::size_t WaitingCount() const { return waiting.size(); }

 private:
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<Web::Transfer> transfer;
    double deadline;
  };
  struct Waiting {
    std::uint64_t id;
    std::shared_ptr<WebRequest> request;
    double deadline;
  };
  double Now() const;
  double DeadlineOf(const WebRequest& request) const;
  void TakeEnded();
  void EndOverdue();
  void StartWaiting();
  void Begin(std::uint64_t id, std::shared_ptr<WebRequest> request, double deadline);
  void Finish(Running& done);
  // Completes a request without an answer, in a guarded callback.
  void Fail(const std::shared_ptr<WebRequest>& request, Web::Failure why);

  World& world;
  SubscriptionId hook = 0;
  std::shared_ptr<Web::Inbox> inbox;
  std::uint64_t lastId = 0;
  Web::TransferSlots slots;
  std::unordered_map<std::uint64_t, Running> running;  // aborted and overdue ones are dropped at once
  std::deque<Waiting> waiting;                         // in the order they were sent
};

}  // namespace Engine
