#include "engine/web/WebService.h"

#include <curl/curl.h>
#include <spdlog/fmt/fmt.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

static_assert(CURL_ERROR_SIZE <= 256, "the transfer's error buffer is too small");

CURLM* M(void* multi) { return static_cast<CURLM*>(multi); }

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What went wrong, for the request's error text: curl's detail when it has one.
std::string ErrorText(CURLcode code, const char* detail) {
  if (code == CURLE_OPERATION_TIMEDOUT) return "Request timeout";
  return detail && *detail ? detail : curl_easy_strerror(code);
}

}  // namespace

WebService::Transfer::~Transfer() { curl_slist_free_all(static_cast<curl_slist*>(headers)); }

WebService::WebService(World& world) : world(world) {
  GlobalInit();
  multi = curl_multi_init();
  hook = world.AddPhaseHook(FramePhase::Input, [this] { Poll(); });
}

WebService::~WebService() {
  world.RemovePhaseHook(FramePhase::Input, hook);
  while (!running.empty()) {
    void* easy = running.begin()->first;
    std::shared_ptr<WebRequest> request = running.begin()->second->request;
    Release(easy);
    request->Complete(WebRequestResult::ConnectionError, 0, "Request aborted", false);
  }
  curl_multi_cleanup(M(multi));
}

std::size_t WebService::WriteBody(char* data, std::size_t size, std::size_t count, void* request) {
  static_cast<WebRequest*>(request)->AppendBody(data, size * count);
  return size * count;
}

void WebService::Configure(void* handle, WebRequest& request, Transfer& transfer) {
  CURL* easy = static_cast<CURL*>(handle);
  curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
  if (request.method() == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.uploadBody().data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.uploadBody().size()));
    std::string type = "Content-Type: " + request.contentType();
    curl_slist* headers = curl_slist_append(nullptr, type.c_str());
    // No "100 Continue" round trip: servers that skip it would cost a second per request.
    headers = curl_slist_append(headers, "Expect:");
    transfer.headers = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebService::WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (request.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeout));
  // Addresses come from settings and servers: only web protocols, also after a redirect.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

void WebService::Start(const std::shared_ptr<WebRequest>& request) {
  CURL* easy = curl_easy_init();
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  if (!easy) {
    request->Complete(WebRequestResult::ConnectionError, 0, "Cannot create a transfer");
    return;
  }
  Configure(easy, *request, *transfer);
  if (CURLMcode code = curl_multi_add_handle(M(multi), easy); code != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->Complete(WebRequestResult::ConnectionError, 0, curl_multi_strerror(code));
    return;
  }
  request->handle = easy;
  running.emplace(easy, std::move(transfer));
}

void WebService::Abort(WebRequest& request) {
  void* easy = request.handle;
  if (!easy || !running.contains(easy)) return;
  std::shared_ptr<WebRequest> keep = running[easy]->request;
  Release(easy);
  world.Guard(nullptr, "web request callback",
              [&] { keep->Complete(WebRequestResult::ConnectionError, 0, "Request aborted"); });
}

void WebService::Poll() {
  if (running.empty()) return;
  int stillRunning = 0;
  curl_multi_perform(M(multi), &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(M(multi), &queued))
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

void WebService::Finish(void* easy, int curlCode) {
  auto it = running.find(easy);
  if (it == running.end()) return;
  std::shared_ptr<WebRequest> request = it->second->request;
  std::string detail = it->second->errorBuffer.data();
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
  Release(easy);
  auto code = static_cast<CURLcode>(curlCode);
  world.Guard(nullptr, "web request callback", [&] {
    if (code != CURLE_OK)
      request->Complete(WebRequestResult::ConnectionError, status, ErrorText(code, detail.c_str()));
    else if (status < 200 || status > 299)
      request->Complete(WebRequestResult::ProtocolError, status, fmt::format("HTTP status {}", status));
    else
      request->Complete(WebRequestResult::Success, status, "");
  });
}

void WebService::Release(void* easy) {
  curl_multi_remove_handle(M(multi), static_cast<CURL*>(easy));
  curl_easy_cleanup(static_cast<CURL*>(easy));
  running.erase(easy);
}

void WebService::WaitForNetwork(std::chrono::milliseconds longest) {
  if (running.empty()) return;
  curl_multi_poll(M(multi), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace Engine
