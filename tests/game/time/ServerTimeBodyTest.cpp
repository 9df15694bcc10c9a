/*
 * Runs ParseServerTimeBody over a table of response bodies and compares the seconds it reads, or
 * the empty result for a body it must reject. The body is streamed into the failure message in
 * quotes, so stray spaces can be seen.
 */
#include <gtest/gtest.h>

#include "game/time/ServerTimeBody.h"

namespace TimeManagement::Core {
namespace {

struct BodyCase {
  const char* body;
  // Empty means that the body must be refused, which differs from a time of zero.
  std::optional<std::int64_t> seconds;
};

class ServerTimeBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ServerTimeBodyTest, Reads) {
  EXPECT_EQ(ParseServerTimeBody(GetParam().body), GetParam().seconds) << '"' << GetParam().body << '"';
}

// Whitespace around the number and a single plus sign are accepted; zero, negative values,
// fractions and trailing text are not. 9223372036854775807 is the largest 64-bit value and passes,
// while one more must be refused instead of wrapping or being capped.
INSTANTIATE_TEST_SUITE_P(Bodies, ServerTimeBodyTest,
                         ::testing::Values(BodyCase{"1700000000", 1700000000}, BodyCase{"1700000000\n", 1700000000},
                                           BodyCase{" \t1700000000\r\n", 1700000000},
                                           BodyCase{"+1700000000", 1700000000}, BodyCase{"1", 1},
                                           // 64-bit: past 2038 and past 32 bits entirely.
                                           BodyCase{"2147483648", 2147483648LL}, BodyCase{"4102444800", 4102444800LL},
                                           BodyCase{"9223372036854775807", 9223372036854775807LL},
                                           BodyCase{"9223372036854775808", std::nullopt}, BodyCase{"0", std::nullopt},
                                           BodyCase{"-5", std::nullopt}, BodyCase{"-0", std::nullopt},
                                           BodyCase{"", std::nullopt}, BodyCase{"  ", std::nullopt},
                                           BodyCase{"abc", std::nullopt}, BodyCase{"17000x", std::nullopt},
                                           BodyCase{"1700000000.5", std::nullopt}, BodyCase{"1 700", std::nullopt},
                                           BodyCase{"+-5", std::nullopt}, BodyCase{"++5", std::nullopt},
                                           BodyCase{"<html>500</html>", std::nullopt}));

}  // namespace
}  // namespace TimeManagement::Core
