#include "engine/web/desktop/WebTransfer.h"

#include "engine/web/desktop/CurlLibrary.h"

namespace Engine::Web {

static_assert(CURL_ERROR_SIZE <= 256, "the transfer's error buffer is too small");

std::size_t Transfer::Write(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  std::size_t bytes = size * count;
  // Past the cap curl ends the transfer with a write error; the ending already says why.
  return transfer.ending.Append(data, bytes) ? bytes : 0;
}

void Transfer::Configure(void* handle, void*& headers) {
  CURL* easy = static_cast<CURL*>(handle);
  curl->easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
  if (spec.method == "POST") {
    curl->easy_setopt(easy, CURLOPT_POST, 1L);
    curl->easy_setopt(easy, CURLOPT_POSTFIELDS, spec.body.data());
    curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
    std::string type = "Content-Type: " + spec.contentType;
    curl_slist* list = curl->slist_append(nullptr, type.c_str());
    // No "100 Continue" round trip: servers that skip it would cost a second per request.
    list = curl->slist_append(list, "Expect:");
    headers = list;
    curl->easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  } else {
    curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // An announced length past the cap is refused before anything is read.
  curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(spec.maxAnswerBytes));
  curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (curl->share) curl->easy_setopt(easy, CURLOPT_SHARE, curl->share);
  // No time limit here: libcurl ending a transfer during its name lookup leaves the lookup's
  // thread running on its own, uncounted; the web service stops the transfer instead (Perform).
  curl->easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &Transfer::LookupBegins);
  curl->easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, this);
  curl->easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, &Transfer::SocketOpened);
  curl->easy_setopt(easy, CURLOPT_SOCKOPTDATA, this);
  // Addresses come from settings and servers: only web protocols, also after a redirect.
  curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

int Transfer::LookupBegins(void*, void*, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (transfer.stopped.load()) return 1;  // a stopped transfer starts no lookup (after a redirect)
  transfer.lookingUp = true;
  return 0;
}

int Transfer::SocketOpened(void* self, curl_socket_t, curlsocktype) {
  auto& transfer = *static_cast<Transfer*>(self);
  transfer.lookingUp = false;  // the name is known: nothing of the lookup runs any more
  return transfer.stopped.load() ? CURL_SOCKOPT_ERROR : CURL_SOCKOPT_OK;
}

int Transfer::Perform(void* handle) {
  CURLM* m = static_cast<CURLM*>(handle);
  int running = 1;
  // Stopped during a name lookup, the transfer runs on until the lookup has ended (and then fails
  // at its first socket), so that the lookup's thread is never left behind.
  while (!stopped.load() || lookingUp) {
    curl->multi_perform(m, &running);
    if (running == 0) break;
    // Stop is seen within a tenth of a second; waking the transfer would cost the main thread.
    curl->multi_poll(m, nullptr, 0, 100, nullptr);
  }
  int queued = 0;
  int code = CURLE_ABORTED_BY_CALLBACK;
  while (CURLMsg* message = curl->multi_info_read(m, &queued))
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  return code;
}

void Transfer::End(int result, long status) {
  auto code = static_cast<CURLcode>(result);
  if (code == CURLE_OK)
    ending.Answer(status);
  else if (code == CURLE_FILESIZE_EXCEEDED)
    ending.Fail(Failure::TooLarge, {}, status);
  else if (code == CURLE_OPERATION_TIMEDOUT)
    ending.Fail(Failure::TimedOut, {}, status);
  else if (stopped.load())
    ending.Fail(Failure::Stopped, {}, status);
  else
    ending.Fail(Failure::Other, errorBuffer[0] ? errorBuffer : curl->easy_strerror(code), status);
}

void Transfer::Run() {
  std::string unavailable;
  curl = CurlLibrary::Get(&unavailable);
  if (!curl) {
    ending.Fail(Failure::Other, unavailable);
    inbox->Post(id);
    return;
  }
  CURL* easy = curl->easy_init();
  CURLM* m = easy ? curl->multi_init() : nullptr;
  void* headers = nullptr;
  if (!m || (Configure(easy, headers), curl->multi_add_handle(m, easy)) != CURLM_OK) {
    ending.Fail(Failure::Other, "Cannot start the transfer");
  } else {
    {
      std::lock_guard guard(multiLock);
      multi = m;
    }
    int code = Perform(m);
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    {
      std::lock_guard guard(multiLock);
      multi = nullptr;
    }
    // This may wait for a name lookup to end: here, on this thread, it holds up nobody.
    curl->multi_remove_handle(m, easy);
    End(code, status);  // a write past the cap has ended it already, as TooLarge
  }
  curl->easy_cleanup(easy);
  curl->multi_cleanup(m);
  curl->slist_free_all(static_cast<curl_slist*>(headers));
  inbox->Post(id);
}

void Transfer::Stop(bool wake) {
  stopped.store(true);
  if (!wake) return;
  std::lock_guard guard(multiLock);
  if (multi) curl->multi_wakeup(static_cast<CURLM*>(multi));
}

}  // namespace Engine::Web
