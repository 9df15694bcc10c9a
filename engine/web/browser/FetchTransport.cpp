// The browser's transport: each transfer is one fetch() of the page, stopped through its
// AbortController. Its callbacks run on the main thread between frames (never inside a frame's
// C++), end the transfer and post its id, so the WebService completes it at the start of the next
// frame as on the desktop. Nothing here waits; time limits are the web service's, as on the desktop.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/device/UrlOpener.h"
#include "engine/web/WebTransport.h"

namespace Engine::Web {
namespace {

// Starts fetch number handle. The body goes through the module's heap in chunks the C++ side
// makes room for (it holds the cap); the end is reported once: 0 answered, 1 failed, 2 too large.
// Web requests never send cookies of other sites and never take an answer from a cache.
// clang-format off
EM_JS(void, LawnslideFetchStart,
      (int handle, const char* url, const char* method, const char* body, int bodyLength, const char* type), {
        var fetches = Module["lawnslideFetches"] || (Module["lawnslideFetches"] = new Map());
        var controller = new AbortController();
        fetches.set(handle, controller);
        var init = {method : UTF8ToString(method), signal : controller.signal, cache : "no-store", redirect : "follow",
                    credentials : "same-origin"};
        if (init.method === "POST") {
          init.body = HEAPU8.slice(body, body + bodyLength);
          init.headers = {"Content-Type" : UTF8ToString(type)};
        }
        var live = function() { return fetches.get(handle) === controller; };
        var end = function(kind, status, text) {
          if (!live()) return;
          fetches.delete(handle);
          var bytes = lengthBytesUTF8(text);
          var room = _lawnslide_fetch_text(handle, bytes + 1);
          if (room) stringToUTF8(text, room, bytes + 1);
          _lawnslide_fetch_ended(handle, kind, status);
        };
        fetch(UTF8ToString(url), init)
            .then(function(response) {
              if (!live()) return;
              _lawnslide_fetch_began(handle, response.status);
              var announced = response.headers.get("Content-Length");
              if (announced !== null && !_lawnslide_fetch_announce(handle, Number(announced))) {
                end(2, response.status, "");
                controller.abort();
                return;
              }
              if (!response.body) return end(0, response.status, "");
              var reader = response.body.getReader();
              var pump = function() {
                return reader.read().then(function(chunk) {
                  if (!live()) return;
                  if (chunk.done) return end(0, response.status, "");
                  var room = _lawnslide_fetch_room(handle, chunk.value.length);
                  if (!room) {
                    end(2, response.status, "");
                    controller.abort();
                    return;
                  }
                  HEAPU8.set(chunk.value, room);
                  return pump();
                });
              };
              return pump();
            })
            .catch(function(error) { end(1, 0, String((error && error.message) || error)); });
      });

// Stops fetch number handle; what it would still report is dropped.
EM_JS(void, LawnslideFetchAbort, (int handle), {
  var fetches = Module["lawnslideFetches"];
  var controller = fetches && fetches.get(handle);
  if (!controller) return;
  fetches.delete(handle);
  controller.abort();
});
// clang-format on

}  // namespace

class Transfer {
 public:
  Transfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox)
      : id(id), spec(std::move(spec)), inbox(std::move(inbox)), ending(this->spec.maxAnswerBytes) {}
  ~Transfer() {
    if (timer) emscripten_clear_timeout(timer);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Begin(int handle);
  // Ends the transfer (once): stops its fetch and its timer and posts its id.
  void End(int handle);
  TransferEnding& Ending() { return ending; }
  TransferOutcome TakeOutcome() { return ending.Take(); }
  int Handle() const { return handle; }
  std::string& Detail() { return detail; }

 private:
  const std::uint64_t id;
  const TransferSpec spec;
  const std::shared_ptr<Inbox> inbox;
  TransferEnding ending;
  std::string detail;  // the browser's words for a failure
  int handle = 0;
  long timer = 0;
};

namespace {

// The running fetches by handle; the callbacks of the page find their transfer here.
std::unordered_map<int, std::shared_ptr<Transfer>>& Running() {
  static std::unordered_map<int, std::shared_ptr<Transfer>> running;
  return running;
}

Transfer* Find(int handle) {
  auto it = Running().find(handle);
  return it == Running().end() ? nullptr : it->second.get();
}

void* AsData(int handle) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)); }
int AsHandle(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// A transfer refused before it began ends in the next turn of the event loop.
void Refused(void* data) {
  int handle = AsHandle(data);
  if (Transfer* transfer = Find(handle)) transfer->End(handle);
}

}  // namespace

void Transfer::Begin(int number) {
  handle = number;
  // Addresses come from settings and servers: only web protocols, as on the desktop.
  if (!UrlOpener::IsWebAddress(spec.url)) {
    ending.Fail(Failure::Other, "Unsupported protocol or malformed address");
    timer = emscripten_set_timeout(&Refused, 0, AsData(handle));
    return;
  }
  LawnslideFetchStart(handle, spec.url.c_str(), spec.method.c_str(), spec.body.data(),
                      static_cast<int>(spec.body.size()), spec.contentType.c_str());
}

void Transfer::End(int number) {
  if (timer) emscripten_clear_timeout(timer);
  timer = 0;
  LawnslideFetchAbort(number);
  inbox->Post(id);
  Running().erase(number);  // last: this may be the transfer's last owner
}

std::shared_ptr<Transfer> StartTransfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox) {
  static int lastHandle = 0;
  auto transfer = std::make_shared<Transfer>(id, std::move(spec), std::move(inbox));
  int handle = ++lastHandle;
  Running().emplace(handle, transfer);
  transfer->Begin(handle);
  return transfer;
}

void StopTransfer(Transfer& transfer, bool) {
  if (!Find(transfer.Handle())) return;
  transfer.Ending().Fail(Failure::Stopped);
  transfer.End(transfer.Handle());
}

TransferOutcome TakeOutcome(Transfer& transfer) { return transfer.TakeOutcome(); }

void TransportBegins() {}
void TransportEnds() {}
void FlushTransfers() {}
bool TransportCanWait() { return false; }

}  // namespace Engine::Web

// The page's callbacks (exported to the module's JavaScript).
extern "C" {

EMSCRIPTEN_KEEPALIVE void lawnslide_fetch_began(int handle, int status) {
  if (auto* transfer = Engine::Web::Find(handle)) transfer->Ending().Began(status);
}

EMSCRIPTEN_KEEPALIVE int lawnslide_fetch_announce(int handle, double length) {
  auto* transfer = Engine::Web::Find(handle);
  if (!transfer) return 0;
  return transfer->Ending().Announce(length < 0 ? 0 : static_cast<std::uint64_t>(length)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE char* lawnslide_fetch_room(int handle, int bytes) {
  auto* transfer = Engine::Web::Find(handle);
  return transfer && bytes >= 0 ? transfer->Ending().Room(static_cast<std::size_t>(bytes)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE char* lawnslide_fetch_text(int handle, int bytes) {
  auto* transfer = Engine::Web::Find(handle);
  if (!transfer || bytes <= 0) return nullptr;
  transfer->Detail().assign(static_cast<std::size_t>(bytes), '\0');
  return transfer->Detail().data();
}

EMSCRIPTEN_KEEPALIVE void lawnslide_fetch_ended(int handle, int kind, int status) {
  auto* transfer = Engine::Web::Find(handle);
  if (!transfer) return;
  auto& ending = transfer->Ending();
  if (kind == 0)
    ending.Answer(status);
  else if (kind == 2)
    ending.Fail(Engine::Web::Failure::TooLarge, {}, status);
  else
    ending.Fail(Engine::Web::Failure::Other, transfer->Detail().c_str(), status);
  transfer->End(handle);
}

}  // extern "C"
