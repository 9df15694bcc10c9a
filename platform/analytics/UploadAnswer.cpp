/*
 * Turns one finished request into a verdict on its batch, keeping no state between calls. The
 * transport result is looked at first, then the HTTP status, and the body is parsed only when the
 * status is outside 2xx. Kind starts as Retry, so whatever no branch claims is sent again. Server
 * text reaches the reason only after the key is cut out and the rest is made printable.
 */
#include "platform/analytics/UploadAnswer.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/json/LimitedJson.h"
#include "game/sdk/native/NativePayload.h"

namespace Platform::Analytics {
namespace {

using Json = nlohmann::json;

// The server's words are data: printable and short before they reach the log.
std::string Printable(const std::string& text) {
  std::string line = Kestrova::NativePayload::ForLog(text);
  return line.size() > 200 ? line.substr(0, 200) + "…" : line;
}

void AddIndices(const Json& list, std::size_t batchSize, std::set<std::size_t>& into) {
  if (!list.is_array()) return;
  for (const Json& index : list)
    if (index.is_number_unsigned() && index.get<std::size_t>() < batchSize) into.insert(index.get<std::size_t>());
}

// Every event the body names: {"events_with_invalid_fields": {"time": [3, 5]}, "silenced_events": [1], ...}
std::set<std::size_t> NamedEvents(const Json& body, std::size_t batchSize) {
  std::set<std::size_t> named;
  for (const char* key :
       {"events_with_invalid_fields", "events_with_missing_fields", "events_with_invalid_id_lengths"}) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_object()) continue;
    for (const Json& list : *it) AddIndices(list, batchSize, named);
  }
  if (auto it = body.find("silenced_events"); it != body.end()) AddIndices(*it, batchSize, named);
  return named;
}

std::string WithoutSecret(std::string text, const std::string& secret) {
  // An empty search text matches at every position, so the loop below would never end.
  if (secret.empty()) return text;
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
    text.replace(at, secret.size(), "(the key)");
  return text;
}

std::string ErrorText(const Json& body, long status, const std::string& secret) {
  // The key goes first: Printable shortens the text, and a key cut in half would no longer match
  // the search.
  if (body.is_object() && body.contains("error") && body["error"].is_string())
    return Printable(WithoutSecret(body["error"].get<std::string>(), secret));
  return "HTTP status " + std::to_string(status);
}

}  // namespace

UploadAnswer UploadAnswer::Judge(Engine::WebRequestResult result, long status, const std::string& text,
                                 const std::string& transportError, std::size_t batchSize, const std::string& secret) {
  UploadAnswer answer;
  if (result == Engine::WebRequestResult::ConnectionError || result == Engine::WebRequestResult::InProgress) {
    answer.reason = Printable(transportError.empty() ? "no answer" : transportError);
    return answer;
  }
  if (status >= 200 && status <= 299) {
    answer.kind = Kind::Accepted;
    return answer;
  }
  Json body = Engine::ParseLimitedJsonOrDiscarded(text);
  answer.reason = ErrorText(body, status, secret);
  if (status == 413) {
    answer.kind = Kind::Split;
  } else if (status == 400 && body.is_object()) {
    // The set merges repeats and sorts, so {"time": [5, 3], "user_id": [5]} gives rejected = 3, 5.
    // If no index lies within the batch, the kind stays Retry, so Rejected never comes with an
    // empty list.
    std::set<std::size_t> named = NamedEvents(body, batchSize);
    if (!named.empty()) {
      answer.kind = Kind::Rejected;
      answer.rejected.assign(named.begin(), named.end());
    }
  }
  return answer;
}

}  // namespace Platform::Analytics
