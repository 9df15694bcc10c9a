#pragma once
// What the world's WebService asks of the back end that carries its requests (desktop/: libcurl on
// worker threads; browser/: the page's fetch), and what both back ends share so that a request
// ends the same way in either build: the inbox of ended transfers, the answer cap and the texts
// of failures. A transfer never calls back into the service: it posts its id to the inbox once it
// has ended, and the service picks the outcome up at the start of a frame.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Web {

// Ids of transfers that have ended, to the main thread (from worker threads, or from the
// browser's callbacks between frames).
class Inbox {
 public:
  void Post(std::uint64_t id);
  // Never waits: a busy inbox gives nothing this time.
  std::vector<std::uint64_t> Take();
  // Until an id is waiting or the time is up (desktop loops without other waits; not the browser).
  void WaitFor(std::chrono::milliseconds longest);

 private:
  std::mutex lock;
  std::condition_variable posted;
  std::vector<std::uint64_t> ids;
};

// A transfer has no time limit of its own: the web service keeps the request's on the world's clock
// and stops the transfer when it is up.
struct TransferSpec {
  std::string url;
  std::string method;  // "GET" or "POST"
  std::string body;    // a POST's
  std::string contentType;
  std::size_t maxAnswerBytes = 0;
};

struct TransferOutcome {
  bool answered = false;  // an answer arrived in full, whatever its status
  long status = 0;        // 0 when no answer began
  std::string body;       // empty unless answered
  std::string error;      // why there is no answer
};

// Why a transfer ended without an answer.
enum class Failure { TooLarge, TimedOut, Stopped, Other };

// The request's error text for a failure; detail is the back end's own words for Other.
std::string FailureText(Failure failure, std::size_t maxAnswerBytes, std::string_view detail);

// Bookkeeping of one transfer: the answer body as it arrives, held to its cap, and the first way
// the transfer ended, which decides its outcome (an answer that lands as its time runs out, or the
// rejection an abort causes, changes nothing).
class TransferEnding {
 public:
  explicit TransferEnding(std::size_t maxAnswerBytes) : cap(maxAnswerBytes) {}

  // The answer's status line has arrived: a failure after it (a cap, a time-out) still reports it.
  void Began(long status) { began = status; }
  // false when an announced body length is past the cap; the transfer has then ended TooLarge.
  bool Announce(std::uint64_t length);
  // Room for the next bytes of the body, or null when they would pass the cap (or the transfer
  // has ended); the transfer has then ended TooLarge. Valid until the next call.
  char* Room(std::size_t bytes);
  bool Append(const char* data, std::size_t bytes);
  // Each returns false, changing nothing, when the transfer had already ended.
  bool Answer(long status);
  // status 0: the one Began recorded, if any.
  bool Fail(Failure why, std::string_view detail = {}, long status = 0);
  bool Ended() const { return ended; }
  TransferOutcome Take() { return std::move(outcome); }

 private:
  std::size_t cap;
  bool ended = false;
  long began = 0;
  TransferOutcome outcome;
};

// Each back end's transfer.
class Transfer;

// Starts a transfer; its id comes through the inbox once it has ended (never from within this
// call). Main thread.
std::shared_ptr<Transfer> StartTransfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox);
// Asks the transfer to end as Stopped; never waits. wake: at once rather than at its next look,
// which may cost the caller a wake-up (not for frames).
void StopTransfer(Transfer& transfer, bool wake);
// Once its id has come through the inbox.
TransferOutcome TakeOutcome(Transfer& transfer);
// A web service begins or ends (outside frames); every frame, work not handed over yet is.
void TransportBegins();
void TransportEnds();
void FlushTransfers();
// Whether a caller may block waiting for transfers to end: not in the browser, whose transfers
// end only in callbacks between frames, so a wait there would hold the page and never see one.
bool TransportCanWait();

}  // namespace Engine::Web
