// The desktop's transport: each transfer runs libcurl on a pooled worker thread (WebWorkers.h).
#include <curl/curl.h>

#include <mutex>

#include "engine/web/WebTransport.h"
#include "engine/web/desktop/WebTransfer.h"
#include "engine/web/desktop/WebWorkers.h"

namespace Engine::Web {

std::shared_ptr<Transfer> StartTransfer(std::uint64_t id, TransferSpec spec, std::shared_ptr<Inbox> inbox) {
  auto transfer = std::make_shared<Transfer>(id, std::move(spec), std::move(inbox));
  RunInBackground([transfer] { transfer->Run(); });
  return transfer;
}

void StopTransfer(Transfer& transfer, bool wake) { transfer.Stop(wake); }

TransferOutcome TakeOutcome(Transfer& transfer) { return transfer.TakeOutcome(); }

void TransportBegins() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  StartBackgroundWorkers();
}

void TransportEnds() { StopBackgroundWorkers(); }

void FlushTransfers() { FlushBackgroundWork(); }

bool TransportCanWait() { return true; }

}  // namespace Engine::Web
