/*
 * Counts lines and columns up to the failing character, then cuts the parser's message down to its
 * reason.
 */
#include "game/foundation/json/JsonErrorPlace.h"

namespace Utilities::JSON {

JsonErrorPlace PlaceOf(const std::string& text, const nlohmann::json::parse_error& error) {
  JsonErrorPlace place;
  // error.byte counts from 1: the place of the last character read.
  std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
  // Columns count bytes, so a two-byte UTF-8 character advances the column by two.
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  std::string message = error.what();
  // Of "parsing value - invalid literal; last read: 'x'" only "invalid literal" remains.
  auto start = message.find(" - ");
  start = start == std::string::npos ? 0 : start + 3;
  auto end = message.find("; last read", start);
  place.reason = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return place;
}

}  // namespace Utilities::JSON
