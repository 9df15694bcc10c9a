// The time server's body: only a positive decimal number of seconds is a time, and the number
// read is the number written.
#include <cctype>
#include <string>

#include "game/time/ServerTimeBody.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body = Fuzz::Text(data, size);
  std::optional<std::int64_t> seconds = TimeManagement::Core::ParseServerTimeBody(body);
  if (!seconds) return 0;
  FUZZ_CHECK(*seconds > 0);
  // What is left without white space, sign and leading zeros is the number itself.
  std::string digits;
  for (char c : body)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  FUZZ_CHECK(digits == std::to_string(*seconds));
  return 0;
}
