#pragma once
// Where a JSON parse error stands, for messages a person can follow in an editor.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace Utilities::JSON {

struct JsonErrorPlace {
  std::size_t line = 1;
  std::size_t column = 1;
  std::string reason;  // the parser's reason without the text it last read, which could be a secret
};

JsonErrorPlace PlaceOf(const std::string& text, const nlohmann::json::parse_error& error);

}  // namespace Utilities::JSON
