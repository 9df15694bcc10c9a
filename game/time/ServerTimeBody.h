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

}  // namespace TimeManagement::Core
