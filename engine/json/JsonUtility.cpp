#include "engine/json/JsonUtility.h"

#include "engine/json/LimitedJson.h"

namespace Engine {

Json JsonUtility::Parse(std::string_view text) {
  try {
    return ParseLimitedJson<Json>(text);
  } catch (const Json::exception& e) {
    // parse_error, or out_of_range for a number too large for a double (1e400): malformed text
    // either way. nlohmann's text already names line and column; drop its "[json.exception...] " tag.
    std::string what = e.what();
    auto tagEnd = what.find("] ");
    throw JsonParseError("JSON text is not valid: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
  }
}

}  // namespace Engine
