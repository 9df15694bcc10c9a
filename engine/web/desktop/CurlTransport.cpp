// The desktop's transport: each transfer runs libcurl on a pooled worker thread (WebWorkers.h).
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

// libcurl is opened and initialised by the first transfer, on its worker (CurlLibrary.h).
void TransportBegins() { StartBackgroundWorkers(); }

void TransportEnds() { StopBackgroundWorkers(); }

void FlushTransfers() { FlushBackgroundWork(); }

bool TransportCanWait() { return true; }

}  // namespace Engine::Web
