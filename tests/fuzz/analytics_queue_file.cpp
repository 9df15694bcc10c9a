// The analytics queue file of the data folder: whatever is on disk, the queue opens — with the
// well-formed events, or empty with the file set aside — and what it holds saves and loads back.
#include <filesystem>
#include <fstream>

#include "platform/analytics/EventQueue.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Platform::Analytics::EventQueue;
  Fuzz::QuietLog();
  const fs::path& folder = Fuzz::Scratch::Folder("queue");
  const fs::path file = folder / "analytics.json", aside = folder / "analytics.json.damaged";
  std::error_code ignored;
  fs::remove(aside, ignored);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::size_t held = 0;
  {
    EventQueue queue(file, 50);
    FUZZ_CHECK(queue.Size() <= 50);
    for (const auto& event : queue.Events()) FUZZ_CHECK(EventQueue::IsWellFormed(event));
    if (fs::exists(aside)) FUZZ_CHECK(queue.Empty());
    queue.Push({{"event_type", "fuzz"}, {"insert_id", "fuzz-1"}, {"device_id", "d"}, {"time", 1}});
    held = queue.Size();
  }
  EventQueue again(file, 50);
  FUZZ_CHECK(again.Size() == held);
  FUZZ_CHECK(!fs::exists(file.string() + ".damaged.damaged"));
  return 0;
}
