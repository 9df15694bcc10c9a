#include "game/time/ServerTimeBody.h"

#include <charconv>

#include "game/foundation/text/TextPieces.h"

namespace TimeManagement::Core {

// Trims the body, takes off one sign, then accepts only a positive run of digits that fills the
// rest.
std::optional<std::int64_t> ParseServerTimeBody(std::string_view body) {
  std::string_view text = Utilities::Text::Trim(body);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would take a second sign itself; only digits may follow ours.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches 64-bit overflow and trailing text: "12a" parses as 12 but end stops at the "a".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // "-5" arrives here as 5 with negative set and is refused; "+5" gives 5.
  if (negative || value <= 0) return std::nullopt;
  return value;
}

}  // namespace TimeManagement::Core
