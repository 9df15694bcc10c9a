#pragma once
// What an answer of the analytics HTTP API means for the batch that was posted:
//   2xx                      Accepted: every event of the batch is done
//   400 naming events        Rejected: drop those (by index in the batch), send the others again
//   400 naming none          Retry after a pause (the request as a whole was refused: key, body)
//   413                      Split: send fewer events per request
//   429, 5xx, anything else,
//   time-out, no connection  Retry after a pause, with the same insert ids
#include <cstddef>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"

namespace Platform::Analytics {

struct UploadAnswer {
  enum class Kind { Accepted, Rejected, Split, Retry };
  Kind kind = Kind::Retry;
  std::vector<std::size_t> rejected;  // indices into the batch, ascending, each once
  std::string reason;                 // for the log: the server's error text, made printable

  // secret: the key the batch carried; a server that echoes it (as "Invalid API key: K" does) never
  // gets it into the reason.
  static UploadAnswer Judge(Engine::WebRequestResult result, long status, const std::string& body,
                            const std::string& transportError, std::size_t batchSize, const std::string& secret = {});
};

}  // namespace Platform::Analytics
