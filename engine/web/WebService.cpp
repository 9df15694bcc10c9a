/*
 * Carries each web request from a queue through a transfer to its completion. Start queues it,
 * StartWaiting moves it to running once TransferSlots has room, and ended transfers report their
 * ids through the inbox. Poll, hooked to the Input phase, collects those ids, times out late
 * requests and then refills the slots. An abort or timeout completes the request at once, but a
 * running transfer keeps its slot until its id arrives.
 */
#include "engine/web/WebService.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebTransport.h"

namespace Engine {
namespace {

Web::TransferSpec SpecOf(const WebRequest& request) {
  return {request.url(), request.method(), request.uploadBody(), request.contentType(), request.maxAnswerBytes};
}

// Infinity lets EndOverdue compare every deadline the same way: now is never past it.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

WebService::WebService(World& world) : world(world), inbox(std::make_shared<Web::Inbox>()) {
  Web::TransportBegins();
  hook = world.AddPhaseHook(FramePhase::Input, [this] { Poll(); });
}

WebService::~WebService() {
  world.RemovePhaseHook(FramePhase::Input, hook);
  // Nothing waits for the transfers: each holds what it uses and ends on its own.
  for (auto& [id, run] : running) {
    Web::StopTransfer(*run.transfer, true);
    run.request->Complete(WebRequestResult::ConnectionError, 0, "Request aborted", false);
  }
  for (Waiting& wait : waiting) wait.request->Complete(WebRequestResult::ConnectionError, 0, "Request aborted", false);
  Web::TransportEnds();
}

void WebService::SetBounds(Web::TransferBounds bounds) {
  slots.SetBounds(bounds);
  StartWaiting();
}

double WebService::Now() const { return world.Clock().Now(); }

double WebService::DeadlineOf(const WebRequest& request) const {
  return request.timeout > 0 ? Now() + request.timeout : kNever;
}

void WebService::Start(const std::shared_ptr<WebRequest>& request) {
  std::uint64_t id = ++lastId;
  request->transferId = id;
  // The deadline is fixed here, so time in the queue counts. With a timeout of 20, a request sent
  // at 100 that gets its slot at 115 is still overdue at 120.
  waiting.push_back({id, request, DeadlineOf(*request)});
  StartWaiting();
}

void WebService::Begin(std::uint64_t id, std::shared_ptr<WebRequest> request, double deadline) {
  slots.Take(id, request->url());
  auto transfer = Web::StartTransfer(id, SpecOf(*request), inbox);
  running.emplace(id, Running{std::move(request), std::move(transfer), deadline});
}

// In the order they were sent; one that has no slot yet lets later ones to other places go first.
void WebService::StartWaiting() {
  // With 4 slots per host and 8 in all, five requests for different addresses on one host and then
  // one for another host start as four plus the last; the fifth stays queued.
  for (auto it = waiting.begin(); it != waiting.end() && slots.Taken() < slots.Bounds().total;) {
    if (!slots.Free(it->request->url())) {
      ++it;
      continue;
    }
    Waiting next = std::move(*it);
    it = waiting.erase(it);
    Begin(next.id, std::move(next.request), next.deadline);
  }
}

void WebService::Fail(const std::shared_ptr<WebRequest>& request, Web::Failure why) {
  world.Guard(nullptr, "web request callback", [&] {
    request->Complete(WebRequestResult::ConnectionError, 0, Web::FailureText(why, request->maxAnswerBytes, {}));
  });
}

void WebService::Abort(WebRequest& request) {
  std::uint64_t id = request.transferId;
  if (auto it = running.find(id); it != running.end()) {
    // Keeps the request alive past the erase. The entry goes before Fail because the completion
    // callback may start or abort requests and so change these containers.
    std::shared_ptr<WebRequest> keep = std::move(it->second.request);
    Web::StopTransfer(*it->second.transfer, false);  // its slot is given back once it has ended
    running.erase(it);
    Fail(keep, Web::Failure::Stopped);
    return;
  }
  auto queued = std::find_if(waiting.begin(), waiting.end(), [id](const Waiting& w) { return w.id == id; });
  if (queued == waiting.end()) return;
  std::shared_ptr<WebRequest> keep = std::move(queued->request);
  waiting.erase(queued);
  Fail(keep, Web::Failure::Stopped);
}

void WebService::Poll() {
  Web::FlushTransfers();
  // Counts slots and not running requests, since a stopped transfer has left running but still has
  // a slot to give back.
  if (slots.Taken() == 0 && waiting.empty()) return;
  // Ended transfers go first, so an answer already in the inbox wins over a deadline passed in the
  // same frame. Starting comes last, to use the slots just freed and skip requests that have
  // expired.
  TakeEnded();
  EndOverdue();
  StartWaiting();
}

void WebService::TakeEnded() {
  for (std::uint64_t id : inbox->Take()) {
    slots.Give(id);
    auto it = running.find(id);
    if (it == running.end()) continue;  // aborted or overdue earlier
    Running done = std::move(it->second);
    running.erase(it);
    Finish(done);
  }
}

// Requests past their time limit, running or still waiting, complete as timed out.
void WebService::EndOverdue() {
  double now = Now();
  // Collected first and failed after both loops, because a callback that sends or aborts a request
  // would invalidate the iterators.
  std::vector<std::shared_ptr<WebRequest>> overdue;
  for (auto it = running.begin(); it != running.end();) {
    if (now < it->second.deadline) {
      ++it;
      continue;
    }
    Web::StopTransfer(*it->second.transfer, false);
    overdue.push_back(std::move(it->second.request));
    it = running.erase(it);
  }
  for (auto it = waiting.begin(); it != waiting.end();) {
    if (now < it->deadline) {
      ++it;
      continue;
    }
    overdue.push_back(std::move(it->request));
    it = waiting.erase(it);
  }
  for (auto& request : overdue) Fail(request, Web::Failure::TimedOut);
}

void WebService::Finish(Running& done) {
  Web::TransferOutcome outcome = Web::TakeOutcome(*done.transfer);
  WebRequest& request = *done.request;
  // Set before Complete so that callbacks can read it, whatever the status: a 404 keeps its body
  // and still ends as a ProtocolError.
  request.body = std::move(outcome.body);
  world.Guard(nullptr, "web request callback", [&] {
    if (!outcome.answered)
      request.Complete(WebRequestResult::ConnectionError, outcome.status, std::move(outcome.error));
    else if (outcome.status < 200 || outcome.status > 299)
      request.Complete(WebRequestResult::ProtocolError, outcome.status, fmt::format("HTTP status {}", outcome.status));
    else
      request.Complete(WebRequestResult::Success, outcome.status, "");
  });
}

bool WebService::CanWaitForNetwork() { return Web::TransportCanWait(); }

void WebService::WaitForNetwork(std::chrono::milliseconds longest) {
  // With no slot taken no transfer is left to report, so waiting would only use up the time.
  if (slots.Taken() == 0 || !Web::TransportCanWait()) return;
  inbox->WaitFor(longest);
}

}  // namespace Engine
