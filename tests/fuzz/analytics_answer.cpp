// The analytics server's answer to an uploaded batch. The first four bytes pick the transport
// result, the status (one of the statuses the judge tells apart, or any number) and the batch
// size; the rest is the body. Rejected events are real indices of the batch, each once, and the
// reason is short and printable.
#include "platform/analytics/UploadAnswer.h"
#include "tests/fuzz/support/FuzzSupport.h"

using Platform::Analytics::UploadAnswer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static constexpr long kStatuses[] = {200, 204, 299, 300, 400, 401, 413, 429, 500, 503, 0, -1};
  auto result = static_cast<Engine::WebRequestResult>(data[0] % 4);
  long status = data[1] < 128 ? kStatuses[data[1] % std::size(kStatuses)] : (data[1] << 8 | data[2]) - 1000;
  std::size_t batch = data[3];
  std::string body(Fuzz::Text(data + 4, size - 4));
  UploadAnswer answer = UploadAnswer::Judge(result, status, body, body, batch);
  FUZZ_CHECK((answer.kind == UploadAnswer::Kind::Rejected) == !answer.rejected.empty());
  for (std::size_t i = 0; i < answer.rejected.size(); ++i) {
    FUZZ_CHECK(answer.rejected[i] < batch);
    if (i > 0) FUZZ_CHECK(answer.rejected[i - 1] < answer.rejected[i]);
  }
  FUZZ_CHECK(answer.reason.size() <= 200 + std::string_view("…").size());
  for (unsigned char c : answer.reason) FUZZ_CHECK(c >= 0x20 && c != 0x7f);
  return 0;
}
