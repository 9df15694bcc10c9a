/*
 * Keeps the table of running requests and matches it with the transfers that carry them. Start
 * registers a request under a fresh id, the transfer posts that id to the shared inbox when it
 * ends, and Poll takes it at the input phase and completes the request. Abort removes the entry
 * first, so an id arriving later finds nothing.
 */
#include "engine/web/WebService.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebTransport.h"

namespace Engine {
namespace {

Web::TransferSpec SpecOf(const WebRequest& request) {
  return {request.url(),         request.method(), request.uploadBody(),
          request.contentType(), request.timeout,  request.maxAnswerBytes};
}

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
  Web::TransportEnds();
}

void WebService::Start(const std::shared_ptr<WebRequest>& request) {
  // Counting starts at 1 because a transferId of 0 marks a request with no transfer.
  std::uint64_t id = ++lastId;
  request->transferId = id;
  auto transfer = Web::StartTransfer(id, SpecOf(*request), inbox);
  running.emplace(id, Running{request, std::move(transfer)});
}

void WebService::Abort(WebRequest& request) {
  auto it = running.find(request.transferId);
  if (it == running.end()) return;
  // The table may hold the last reference, so the request is kept alive past the erase until its
  // callbacks have run.
  std::shared_ptr<WebRequest> keep = std::move(it->second.request);
  Web::StopTransfer(*it->second.transfer, false);
  running.erase(it);
  world.Guard(nullptr, "web request callback",
              [&] { keep->Complete(WebRequestResult::ConnectionError, 0, "Request aborted"); });
}

void WebService::Poll() {
  // Runs even with no request left in the table, ahead of the early return.
  Web::FlushTransfers();
  if (running.empty()) return;
  for (std::uint64_t id : inbox->Take()) {
    auto it = running.find(id);
    if (it == running.end()) continue;  // aborted earlier
    // The entry leaves the table before callbacks run, since a callback may start or abort
    // requests and so change the table.
    Running done = std::move(it->second);
    running.erase(it);
    Finish(done);
  }
}

void WebService::Finish(Running& done) {
  Web::TransferOutcome outcome = Web::TakeOutcome(*done.transfer);
  WebRequest& request = *done.request;
  // Stored before Complete so that handlers can read the body: a 404 ends as ProtocolError with
  // its text kept, a 204 as Success.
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
  // With nothing running no id would be posted, and the wait would last its full length.
  if (running.empty() || !Web::TransportCanWait()) return;
  inbox->WaitFor(longest);
}

}  // namespace Engine
