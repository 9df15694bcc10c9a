#pragma once
// HTTP GET and POST requests that complete over later frames. The world's WebService polls them once per
// frame (at the start of the frame), so completion callbacks and routines that co_await a request
// run on the main thread:
//
//   auto request = WebRequest::Get(url);
//   request->timeout = 20;             // whole seconds; 0 means no limit
//   co_await request->SendWebRequest();
//   if (request->result() == WebRequestResult::Success) Use(request->text());
//
//   auto post = WebRequest::Post(url, body.dump(), "application/json");
//
// Only a 2xx answer is a success. A non-2xx status is a ProtocolError (the body is still kept);
// running out of time, a refused connection, an unknown host, an answer past maxAnswerBytes or a
// failed certificate check is a ConnectionError. https always verifies the server's certificate and name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace Engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  // A POST carrying body, sent with the given Content-Type.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
  explicit WebRequest(std::string url) : address(std::move(url)) {}

  // Whole seconds of the world's real-time clock for the whole request, from SendWebRequest (a
  // wait for a free transfer slot included); 0 (or less) means no limit.
  int timeout = 0;
  // The longest answer body taken; a longer one ends the request as a ConnectionError "Answer
  // larger than N bytes" with an empty body. Each caller sets what its answer needs.
  std::size_t maxAnswerBytes = DefaultMaxAnswerBytes;
  static constexpr std::size_t DefaultMaxAnswerBytes = std::size_t{1} << 20;

  // Starts the request on the current world's WebService; returns this request for co_await.
  std::shared_ptr<WebRequest> SendWebRequest();
  // Stops a running request; it completes at once as a ConnectionError "Request aborted".
  void Abort();
  // Runs handler on completion (at once when already complete).
  void OnCompleted(std::function<void(WebRequest&)> handler);

  const std::string& url() const { return address; }
  const std::string& method() const { return verb; }
  const std::string& uploadBody() const { return upload; }
  const std::string& contentType() const { return uploadType; }
  WebRequestResult result() const { return outcome; }
  long responseCode() const { return status; }  // 0 when no answer arrived
  const std::string& text() const { return body; }
  const std::string& error() const { return errorText; }
  bool Sent() const { return sent; }

  bool Step() override { return IsDone(); }

 private:
  friend class WebService;
  // notify false: completes without calling back (the world is going away).
  void Complete(WebRequestResult result, long code, std::string error, bool notify = true);

  std::string address;
  std::string verb = "GET";
  std::string upload;      // the POST body
  std::string uploadType;  // its Content-Type
  std::string body;
  std::string errorText;
  long status = 0;
  WebRequestResult outcome = WebRequestResult::InProgress;
  bool sent = false;
  std::uint64_t transferId = 0;  // the WebService's transfer while it runs
};

}  // namespace Engine
