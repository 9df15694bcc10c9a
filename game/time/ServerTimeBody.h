#pragma once
// Reading the time server's answer: decimal whole seconds since 1970-01-01 UTC.
#include <cstdint>
#include <optional>
#include <string_view>

namespace TimeManagement::Core {

// The seconds the body holds when it is a decimal integer (white space around it and one leading
// sign allowed) greater than 0; nothing for any other body. Read as 64 bits, so times past 2038
// are still understood.
std::optional<std::int64_t> ParseServerTimeBody(std::string_view body);

// The times the clock takes from a server: 2000-01-01 to 3000-01-01 UTC. Outside that a value is a
// broken or hostile server (9e18 would even stop the clock: a double that large no longer changes
// when a second is added), and the game keeps its own clock instead.
inline constexpr std::int64_t EarliestServerTime = 946684800;
inline constexpr std::int64_t LatestServerTime = 32503680000;
constexpr bool IsPlausibleServerTime(double seconds) {
  return seconds >= static_cast<double>(EarliestServerTime) && seconds <= static_cast<double>(LatestServerTime);
}

}  // namespace TimeManagement::Core
