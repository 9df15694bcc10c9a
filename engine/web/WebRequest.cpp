/*
 * Carries one request from creation to a single completion. Sending hands it to the current
 * world's WebService, which later fills in the outcome through Complete; aborting goes through the
 * service only while a transfer is running.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebService.h"

namespace Engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  request->verb = "POST";
  request->upload = std::move(body);
  request->uploadType = std::move(contentType);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::SendWebRequest() {
  // Needs the request to be owned by a shared_ptr already, as Get and Post arrange.
  auto self = shared_from_this();
  if (sent) {
    // Without the query: it may carry an access key.
    Log::Warning("Web request to {} was already sent", address.substr(0, address.find('?')));
    return self;
  }
  sent = true;
  World::Current().Service<WebService>().Start(self);
  return self;
}

void WebRequest::Abort() {
  if (IsDone()) return;
  // A zero id means the service holds no transfer for this request, so it is completed right here.
  if (transferId) {
    World::Current().Service<WebService>().Abort(*this);
    return;
  }
  Complete(WebRequestResult::ConnectionError, 0, "Request aborted");
}

void WebRequest::OnCompleted(std::function<void(WebRequest&)> handler) {
  if (IsDone()) {
    handler(*this);
    return;
  }
  Completed.Add([this, handler = std::move(handler)](AsyncOperation&) { handler(*this); });
}

// The first completion wins and later ones change nothing. The result fields are set before Finish
// so that handlers can read them.
void WebRequest::Complete(WebRequestResult result, long code, std::string error, bool notify) {
  if (IsDone()) return;
  outcome = result;
  status = code;
  errorText = std::move(error);
  transferId = 0;
  if (!notify) Completed.Clear();
  Finish();
}

}  // namespace Engine
