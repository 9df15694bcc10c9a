#pragma once
// One HTTP transfer on a thread of its own, so that nothing libcurl does can hold up a frame: a
// name lookup can take seconds and cannot be cut short (libcurl's resolver thread either is waited
// for or runs on alone). A transfer stopped during its lookup therefore lives until the lookup has
// ended, so every lookup thread belongs to a counted transfer. The main thread only starts a
// transfer, asks it to stop, and picks up its outcome once its id has come through the Inbox.
#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/web/WebTransport.h"

namespace Engine::Web {

struct CurlLibrary;

class Transfer {
 public:
  Transfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox)
      : id(id), spec(std::move(spec)), inbox(std::move(inbox)), ending(this->spec.maxAnswerBytes) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The transfer's thread: runs it to its end (or until Stop), frees everything, then posts the id.
  void Run();
  // Any thread: the transfer ends when its thread next looks (within 0.1 s, or once its name
  // lookup is over), or at once with wake (which costs the caller a wake-up: not for frames);
  // never waits for it.
  void Stop(bool wake = false);
  // The main thread, once the id came through the inbox.
  TransferOutcome TakeOutcome() { return ending.Take(); }

 private:
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);
  static int LookupBegins(void* resolver, void* reserved, void* self);
  static int SocketOpened(void* self, curl_socket_t socket, curlsocktype purpose);
  void Configure(void* easy, void*& headers);
  int Perform(void* multi);  // the CURLcode it ended with
  void End(int code, long status);

  const std::uint64_t id;
  const TransferSpec spec;
  const std::shared_ptr<Inbox> inbox;
  std::atomic<bool> stopped{false};
  bool lookingUp = false;             // the transfer's thread only
  std::mutex multiLock;               // guards multi against a wake-up while it is freed
  void* multi = nullptr;              // CURLM*, while the transfer runs
  const CurlLibrary* curl = nullptr;  // set by the transfer's thread before multi
  char errorBuffer[256] = {};         // CURL_ERROR_SIZE
  TransferEnding ending;              // written by the thread before it posts, read after
};

}  // namespace Engine::Web
