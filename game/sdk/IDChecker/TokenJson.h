#pragma once
// Reading the SDK's configuration texts. They hold keys, so a parse error names the asset and
// the place (line, column) but never the text around it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrova::IDChecker {

// The text as a JSON object; nullopt (with an error naming assetName and the place) when it is
// not JSON or not an object.
std::optional<nlohmann::json> ParseTokenObject(const std::string& text, std::string_view assetName);

// A string's own text; any other value in its JSON form (42, true, {"a":1}).
std::string TokenText(const nlohmann::json& value);

// Without white space at both ends.
std::string TrimSpace(std::string_view text);

}  // namespace Kestrova::IDChecker
