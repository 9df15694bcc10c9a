#pragma once
// The one way JSON from outside the program is read (files, stored values, server bodies, native
// messages): the text must stay under a size and a nesting limit before the parser sees it.
// nlohmann parses deep nests without recursion, but copying, writing or walking the result
// recurses once per level, so a 100,000-deep file would overflow the stack much later.
//
//   nlohmann::json doc = Engine::ParseLimitedJson(text, {.maxBytes = 1 << 20});
//
// Text past a limit is refused with the same nlohmann::json::parse_error a malformed text gets, so
// callers report both alike; its byte() is where the limit was passed (counting from 1) and its
// message reads "... - JSON nested deeper than 64 levels" / "... - JSON text larger than N bytes".
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct JsonLimits {
  std::size_t maxBytes = std::size_t{4} << 20;
  std::size_t maxDepth = 64;  // arrays and objects inside each other; a top-level object is 1
};

// The error for the first limit the text passes; nothing when it keeps to both.
std::optional<nlohmann::json::parse_error> JsonLimitError(std::string_view text, const JsonLimits& limits);

// "JSON nested deeper than 64 levels" for an error of JsonLimitError.
std::string JsonLimitReason(const nlohmann::json::parse_error& error);

// Malformed text or text past a limit: throws nlohmann::json::parse_error (numbers too large for a
// double still throw nlohmann's out_of_range, as with a plain parse).
template <class Json = nlohmann::json>
Json ParseLimitedJson(std::string_view text, const JsonLimits& limits = {}) {
  if (auto error = JsonLimitError(text, limits)) throw *error;
  return Json::parse(text);
}

// Never throws: a discarded value for malformed text or text past a limit; why (when given) then
// holds a short reason that never quotes the text.
template <class Json = nlohmann::json>
Json ParseLimitedJsonOrDiscarded(std::string_view text, const JsonLimits& limits = {}, std::string* why = nullptr) {
  if (auto error = JsonLimitError(text, limits)) {
    if (why) *why = JsonLimitReason(*error);
    return Json(Json::value_t::discarded);
  }
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() && why) *why = "not valid JSON";
  return parsed;
}

}  // namespace Engine
