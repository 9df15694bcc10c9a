/*
 * Shared helpers that parse configuration text and turn its values into plain strings. Failures
 * are logged by asset name and place, without quoting the text, because it holds keys.
 */
#include "game/sdk/IDChecker/TokenJson.h"

#include "engine/core/Log.h"
#include "engine/json/LimitedJson.h"
#include "game/foundation/json/JsonErrorPlace.h"

namespace Kestrova::IDChecker {

std::optional<nlohmann::json> ParseTokenObject(const std::string& text, std::string_view assetName) {
  try {
    // The limit is 1 << 20 = 1,048,576 bytes.
    nlohmann::json parsed = Engine::ParseLimitedJson(text, {.maxBytes = std::size_t{1} << 20});
    if (parsed.is_object()) return parsed;
    Engine::Log::Error("{}: the configuration is not a JSON object", assetName);
  } catch (const nlohmann::json::parse_error& error) {
    Utilities::JSON::JsonErrorPlace place = Utilities::JSON::PlaceOf(text, error);
    Engine::Log::Error("{}: the configuration is not valid JSON (line {}, column {}: {})", assetName, place.line,
                       place.column, place.reason);
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double (1e400); the parser's message would quote it.
    Engine::Log::Error("{}: the configuration is not valid JSON (a number is out of range)", assetName);
  }
  return std::nullopt;
}

std::string TokenText(const nlohmann::json& value) {
  // Strings are taken without their JSON quotes; other values become their JSON text, so 12 gives
  // "12" and true gives "true".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  auto begin = text.find_first_not_of(kSpace);
  // Text of whitespace alone ends here; substr() would throw if given npos as its start.
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(kSpace);
  // end is the index of the last kept character, hence the + 1: " ab " has begin 1 and end 2,
  // which gives length 2.
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace Kestrova::IDChecker
