#include "engine/web/WebService.h"

#include <curl/curl.h>
#include <spdlog/fmt/fmt.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebTransfer.h"
#include "engine/web/WebWorkers.h"

namespace Engine {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Web::TransferSpec SpecOf(const WebRequest& request) {
  return {request.url(),         request.method(), request.uploadBody(),
          request.contentType(), request.timeout,  request.maxAnswerBytes};
}

}  // namespace

WebService::WebService(World& world) : world(world), inbox(std::make_shared<Web::Inbox>()) {
  GlobalInit();
  Web::StartBackgroundWorkers();
  hook = world.AddPhaseHook(FramePhase::Input, [this] { Poll(); });
}

WebService::~WebService() {
  world.RemovePhaseHook(FramePhase::Input, hook);
  // Nothing waits for the transfers: each holds what it uses and ends on its own.
  for (auto& [id, run] : running) {
    run.transfer->Stop(true);
    run.request->Complete(WebRequestResult::ConnectionError, 0, "Request aborted", false);
  }
  Web::StopBackgroundWorkers();
}

void WebService::Start(const std::shared_ptr<WebRequest>& request) {
  std::uint64_t id = ++lastId;
  auto transfer = std::make_shared<Web::Transfer>(id, SpecOf(*request), inbox);
  request->transferId = id;
  running.emplace(id, Running{request, transfer});
  Web::RunInBackground([transfer] { transfer->Run(); });
}

void WebService::Abort(WebRequest& request) {
  auto it = running.find(request.transferId);
  if (it == running.end()) return;
  std::shared_ptr<WebRequest> keep = std::move(it->second.request);
  it->second.transfer->Stop();
  running.erase(it);
  world.Guard(nullptr, "web request callback",
              [&] { keep->Complete(WebRequestResult::ConnectionError, 0, "Request aborted"); });
}

void WebService::Poll() {
  Web::FlushBackgroundWork();
  if (running.empty()) return;
  for (std::uint64_t id : inbox->Take()) {
    auto it = running.find(id);
    if (it == running.end()) continue;  // aborted earlier
    Running done = std::move(it->second);
    running.erase(it);
    Finish(done);
  }
}

void WebService::Finish(Running& done) {
  Web::TransferOutcome outcome = done.transfer->TakeOutcome();
  WebRequest& request = *done.request;
  request.body = std::move(outcome.body);
  world.Guard(nullptr, "web request callback", [&] {
    if (outcome.curlCode != CURLE_OK)
      request.Complete(WebRequestResult::ConnectionError, outcome.status, std::move(outcome.error));
    else if (outcome.status < 200 || outcome.status > 299)
      request.Complete(WebRequestResult::ProtocolError, outcome.status, fmt::format("HTTP status {}", outcome.status));
    else
      request.Complete(WebRequestResult::Success, outcome.status, "");
  });
}

void WebService::WaitForNetwork(std::chrono::milliseconds longest) {
  if (running.empty()) return;
  inbox->WaitFor(longest);
}

}  // namespace Engine
