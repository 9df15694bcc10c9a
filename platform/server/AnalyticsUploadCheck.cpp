/*
 * Judges one upload body and yields either its events or the status and JSON answer that refuse
 * it. Check goes from the whole to the parts: size, JSON form, key, event list, options, then each
 * event. The request-level steps stop at the first problem, while the event step collects problems
 * by field and event index and reports them together. One bad event refuses the whole batch, so
 * events is filled only when nothing was found.
 */
#include "platform/server/AnalyticsUploadCheck.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/json/LimitedJson.h"

namespace LocalServices {
namespace {

using Json = nlohmann::ordered_json;
using Problems = std::map<std::string, std::vector<std::size_t>>;  // field → event indices

// Problems of a whole batch, in the three groups the answer reports. An entry "time" with {0, 2}
// in invalid means that events 0 and 2 carry an unusable time.
struct EventProblems {
  Problems invalid;
  Problems missing;
  Problems idLengths;
  bool Any() const { return !invalid.empty() || !missing.empty() || !idLengths.empty(); }
};

bool IsText(const Json& value) { return value.is_string(); }

// The field must be present, because operator[] on a const object cannot add a missing key. Length
// is counted in bytes: with a minimum of 5, "abcd" goes to idLengths, while the number 12345 goes
// to invalid.
void CheckId(const Json& event, const char* field, std::size_t index, std::size_t minIdLength,
             EventProblems& problems) {
  const Json& id = event[field];
  if (!IsText(id))
    problems.invalid[field].push_back(index);
  else if (id.get_ref<const std::string&>().size() < minIdLength)
    problems.idLengths[field].push_back(index);
}

void CheckEvent(const Json& event, std::size_t index, std::size_t minIdLength, EventProblems& problems) {
  // Without fields to look up, a non-object is reported once as "event" instead of also as lacking
  // each required field.
  if (!event.is_object()) {
    problems.invalid["event"].push_back(index);
    return;
  }
  if (!event.contains("event_type"))
    problems.missing["event_type"].push_back(index);
  else if (!IsText(event["event_type"]) || event["event_type"].get_ref<const std::string&>().empty())
    problems.invalid["event_type"].push_back(index);
  // One id is enough, but each id present is checked, so a good user_id does not excuse a bad
  // device_id.
  bool hasUser = event.contains("user_id"), hasDevice = event.contains("device_id");
  if (!hasUser && !hasDevice) problems.missing["user_id or device_id"].push_back(index);
  if (hasUser) CheckId(event, "user_id", index, minIdLength, problems);
  if (hasDevice) CheckId(event, "device_id", index, minIdLength, problems);
  // For optional fields: absence is fine, but an explicit null is invalid, since none of the tests
  // below accepts it.
  auto wrong = [&](const char* field, bool (*fits)(const Json&)) {
    if (event.contains(field) && !fits(event[field])) problems.invalid[field].push_back(index);
  };
  // The number must be written as an integer: 5 passes, while 5.0 is parsed as a float and fails.
  wrong("time", [](const Json& v) { return v.is_number_integer(); });
  wrong("insert_id", [](const Json& v) { return v.is_string() && !v.get_ref<const std::string&>().empty(); });
  wrong("event_properties", [](const Json& v) { return v.is_object(); });
  wrong("user_properties", [](const Json& v) { return v.is_object(); });
  for (const char* field : {"price", "revenue"}) wrong(field, [](const Json& v) { return v.is_number(); });
  wrong("quantity", [](const Json& v) { return v.is_number_integer(); });
  for (const char* field : {"productId", "revenueType"}) wrong(field, [](const Json& v) { return v.is_string(); });
}

// Fields come out in the map's alphabetical order, and the indices rise because events are checked
// in order.
nlohmann::ordered_json ToJson(const Problems& problems) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [field, indices] : problems) out[field] = indices;
  return out;
}

// The batch's "options": {"min_id_length": N} lowers (or raises) the shortest id taken. Anything but
// a positive whole number there is a field error of the request as a whole.
std::optional<std::size_t> MinIdLengthOf(const Json& request) {
  auto options = request.find("options");
  if (options == request.end() || options->is_null()) return AnalyticsUploadCheck::MinIdLength;
  if (!options->is_object()) return std::nullopt;
  auto length = options->find("min_id_length");
  if (length == options->end() || length->is_null()) return AnalyticsUploadCheck::MinIdLength;
  // The parser stores 5 as unsigned, -5 as signed and 5.0 as float, so the type test lets only the
  // first through; 0 is unsigned too and needs its own test.
  if (!length->is_number_unsigned() || length->get<std::uint64_t>() == 0) return std::nullopt;
  return static_cast<std::size_t>(length->get<std::uint64_t>());
}

}  // namespace

nlohmann::ordered_json AnalyticsUploadCheck::Error(int code, const std::string& error) {
  // nlohmann reads a list of pairs that each start with text as an object, and ordered_json keeps
  // code ahead of error.
  return {{"code", code}, {"error", error}};
}

bool AnalyticsUploadCheck::KeyMatches(const std::string& given, const std::string& expected) {
  // An unset expected key matches nothing, not even an empty given one.
  if (expected.empty() || given.size() != expected.size()) return false;
  unsigned char difference = 0;
  // Gathers the differing bits of all bytes instead of stopping at the first mismatch: 'c' ^ 'd'
  // is 0x07, and those bits stay set through later equal bytes.
  for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

AnalyticsUploadCheck AnalyticsUploadCheck::Check(const std::string& body, const std::string& apiKey,
                                                 std::size_t maxBodyBytes) {
  AnalyticsUploadCheck check;
  // Records the refusal and returns a copy of check, whose events are still untouched at that
  // point.
  auto refuse = [&](int status, nlohmann::ordered_json answer) {
    check.status = status;
    check.answer = std::move(answer);
    return check;
  };
  // Upload can also be called directly, without the route's piecewise limit, so the size is tested
  // here as well.
  if (body.size() > maxBodyBytes) return refuse(413, Error(413, "Payload too large"));
  // Nested past the limit counts as malformed: writing such events out would overflow the stack.
  Json request = Engine::ParseLimitedJsonOrDiscarded<Json>(body, {.maxBytes = maxBodyBytes});
  if (request.is_discarded() || !request.is_object()) return refuse(400, Error(400, "Invalid JSON request body"));
  auto missing = [&](const char* field) {
    nlohmann::ordered_json answer = Error(400, "Request missing required field");
    answer["missing_field"] = field;
    return refuse(400, std::move(answer));
  };
  if (!request.contains("api_key") || !request["api_key"].is_string()) return missing("api_key");
  const std::string& givenKey = request["api_key"].get_ref<const std::string&>();
  // The service names the key it was given; clients look for the "Invalid API key:" prefix.
  if (!KeyMatches(givenKey, apiKey)) return refuse(400, Error(400, "Invalid API key: " + givenKey));
  // An empty list is answered like an absent one.
  if (!request.contains("events") || !request["events"].is_array() || request["events"].empty())
    return missing("events");
  if (request["events"].size() > MaxEventsPerRequest) return refuse(413, Error(413, "Payload too large"));
  std::optional<std::size_t> minIdLength = MinIdLengthOf(request);
  if (!minIdLength) return refuse(400, Error(400, "Invalid options: min_id_length must be a positive integer"));
  EventProblems problems;
  // The loop runs to the end even after a problem, so the client learns of all bad events from one
  // answer.
  for (std::size_t i = 0; i < request["events"].size(); ++i)
    CheckEvent(request["events"][i], i, *minIdLength, problems);
  if (problems.Any()) {
    nlohmann::ordered_json answer = Error(400, "Invalid field values on some events");
    if (!problems.invalid.empty()) answer["events_with_invalid_fields"] = ToJson(problems.invalid);
    if (!problems.missing.empty()) answer["events_with_missing_fields"] = ToJson(problems.missing);
    if (!problems.idLengths.empty()) answer["events_with_invalid_id_lengths"] = ToJson(problems.idLengths);
    return refuse(400, std::move(answer));
  }
  check.events = std::move(request["events"]);
  return check;
}

}  // namespace LocalServices
