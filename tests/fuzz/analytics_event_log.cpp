// The JSONL file lawnslide-server keeps the accepted analytics events in, as a crash, a full disk
// or a hand edit may leave it: the server still starts on it, reads back only objects, and an
// event appended afterwards is read back whole, once.
#include <filesystem>
#include <fstream>

#include "platform/server/AnalyticsEventLog.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

bool HasId(const std::vector<Json>& events, const std::string& id) {
  for (const auto& event : events)
    if (event.value("insert_id", Json()) == id) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  const fs::path& folder = Fuzz::Scratch::Folder("event-log");
  const fs::path file = folder / "events.jsonl";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const Json added = {{"event_type", "fuzz"}, {"insert_id", "fuzz-added-event"}, {"device_id", "fuzz-device"}};
  std::vector<Json> before;
  {
    LocalServices::AnalyticsEventLog log(file);
    before = log.Read();
    for (const auto& event : before) FUZZ_CHECK(event.is_object());
    log.Append(Json::array({added, added}));
  }
  LocalServices::AnalyticsEventLog reopened(file);
  std::vector<Json> after = reopened.Read();
  bool known = HasId(before, "fuzz-added-event");
  FUZZ_CHECK(after.size() == before.size() + (known ? 0 : 1));
  if (!known) {
    FUZZ_CHECK(after.back() == added);
    FUZZ_CHECK(reopened.Read("fuzz").size() >= 1);
  }
  return 0;
}
