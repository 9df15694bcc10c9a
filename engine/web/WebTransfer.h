#pragma once
// One HTTP transfer on a thread of its own, so that nothing libcurl does can hold up a frame:
// its threaded resolver is joined when a transfer ends during a name lookup (an abort, a time-out),
// and a lookup can take seconds. The main thread only starts a transfer, asks it to stop, and
// picks up its outcome once its id has come through the Inbox.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Web {

// Ids of transfers that have ended, from their threads to the main thread.
class Inbox {
 public:
  void Post(std::uint64_t id);
  // Main thread; never waits: a busy inbox gives nothing this time.
  std::vector<std::uint64_t> Take();
  // Until an id is waiting or the time is up.
  void WaitFor(std::chrono::milliseconds longest);

 private:
  std::mutex lock;
  std::condition_variable posted;
  std::vector<std::uint64_t> ids;
};

struct TransferSpec {
  std::string url;
  std::string method;  // "GET" or "POST"
  std::string body;    // a POST's
  std::string contentType;
  int timeoutSeconds = 0;  // 0: no limit
  std::size_t maxAnswerBytes = 0;
};

struct TransferOutcome {
  int curlCode = 0;  // CURLcode
  long status = 0;
  std::string body;
  std::string error;  // empty when curlCode is CURLE_OK
};

class Transfer {
 public:
  Transfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox)
      : id(id), spec(std::move(spec)), inbox(std::move(inbox)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The transfer's thread: runs it to its end (or until Stop), frees everything, then posts the id.
  void Run();
  // Any thread: the transfer ends when its thread next looks (within 0.1 s), or at once with
  // wake (which costs the caller a wake-up: not for frames); never waits for it.
  void Stop(bool wake = false);
  // The main thread, once the id came through the inbox.
  TransferOutcome TakeOutcome() { return std::move(outcome); }

 private:
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);
  void Configure(void* easy, void*& headers);
  void Perform(void* multi);

  const std::uint64_t id;
  const TransferSpec spec;
  const std::shared_ptr<Inbox> inbox;
  std::atomic<bool> stopped{false};
  std::mutex multiLock;   // guards multi against a wake-up while it is freed
  void* multi = nullptr;  // CURLM*, while the transfer runs
  bool tooLarge = false;
  char errorBuffer[256] = {};  // CURL_ERROR_SIZE
  TransferOutcome outcome;     // written by the thread before it posts, read after
};

}  // namespace Engine::Web
