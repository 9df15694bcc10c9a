// lawnslide-server's analytics upload: the body of POST /2/httpapi, checked and, when accepted,
// appended to the JSONL events file. Every answer is a JSON object whose "code" is the status;
// an accepted batch ingests each of its events, and what the file then holds reads back as
// objects, each insert_id once.
#include <filesystem>
#include <set>

#include "engine/json/LimitedJson.h"
#include "platform/server/AnalyticsEndpoint.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The seeds and the dictionary carry this key.
constexpr const char* kKey = "fuzz-api-key";

void CheckIndices(const Json& answer, const char* list, std::size_t events) {
  if (!answer.contains(list)) return;
  for (const auto& [field, indices] : answer[list].items())
    for (const auto& index : indices) FUZZ_CHECK(index.is_number_unsigned() && index.get<std::size_t>() < events);
}

void CheckStored(const LocalServices::AnalyticsEventLog& log) {
  std::set<std::string> ids;
  for (const auto& event : log.Read()) {
    FUZZ_CHECK(event.is_object());
    if (auto id = event.find("insert_id"); id != event.end() && id->is_string())
      FUZZ_CHECK(ids.insert(id->get<std::string>()).second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietLog();
  const fs::path& folder = Fuzz::Scratch::Folder("upload");
  std::string body(Fuzz::Text(data, size));
  LocalServices::AnalyticsEndpointDef def;
  def.eventsFile = folder / "events.jsonl";
  def.maxBodyBytes = 64 * 1024;
  std::error_code ignored;
  fs::remove(def.eventsFile, ignored);
  LocalServices::AnalyticsEndpoint endpoint(def);
  endpoint.SetApiKey(kKey);
  LocalServices::AnalyticsEndpoint::Answer answer = endpoint.Upload(body);
  FUZZ_CHECK(answer.status == 200 || answer.status == 400 || answer.status == 413);
  Json reply = Json::parse(answer.body, nullptr, false);
  FUZZ_CHECK(reply.is_object() && reply.value("code", 0) == answer.status);
  if (answer.status == 413)
    FUZZ_CHECK(body.size() > def.maxBodyBytes || reply.value("error", "") == "Payload too large");
  if (answer.status != 200) {
    FUZZ_CHECK(!fs::exists(def.eventsFile) || fs::file_size(def.eventsFile) == 0);
    Json request = Engine::ParseLimitedJsonOrDiscarded<Json>(body, {.maxBytes = def.maxBodyBytes});
    if (request.is_object() && request.contains("events") && request["events"].is_array())
      for (const char* list :
           {"events_with_invalid_fields", "events_with_missing_fields", "events_with_invalid_id_lengths"})
        CheckIndices(reply, list, request["events"].size());
    return 0;
  }
  Json request = Json::parse(body);
  FUZZ_CHECK(reply["events_ingested"] == request["events"].size());
  CheckStored(endpoint.Events());
  // A second run of the server reads the file it left and takes the same batch as copies.
  LocalServices::AnalyticsEndpoint again(def);
  again.SetApiKey(kKey);
  std::size_t before = again.Events().Read().size();
  FUZZ_CHECK(again.Upload(body).status == 200);
  std::size_t withoutId = 0;
  for (const auto& event : request["events"]) withoutId += !event.contains("insert_id") || event["insert_id"] == "";
  FUZZ_CHECK(again.Events().Read().size() == before + withoutId);
  return 0;
}
