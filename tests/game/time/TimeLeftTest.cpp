/*
 * Checks how TimeLeft splits a duration in seconds into hours, minutes and seconds, including
 * input that has no sensible split.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/time/TimeLeft.h"

namespace TimeManagement::Core {
namespace {

struct SplitCase {
  double seconds;
  int hours, minutes, secs;
};

class TimeLeftTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TimeLeftTest, Splits) {
  TimeLeft left(GetParam().seconds);
  EXPECT_EQ(left.Hours, GetParam().hours);
  EXPECT_EQ(left.Minutes, GetParam().minutes);
  EXPECT_EQ(left.Seconds, GetParam().secs);
}

// Fractions are cut, hours run past 24, and negative or NaN input gives zeros. The cap is
// 2147483647 seconds: 596523 * 3600 + 14 * 60 + 7.
INSTANTIATE_TEST_SUITE_P(Durations, TimeLeftTest,
                         ::testing::Values(SplitCase{65.9, 0, 1, 5}, SplitCase{2.5 * 3600, 2, 30, 0},
                                           SplitCase{30 * 3600, 30, 0, 0}, SplitCase{-10, 0, 0, 0},
                                           SplitCase{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
                                           // Far beyond 32 bits of seconds: capped, never wrapped negative.
                                           SplitCase{1e12, 596523, 14, 7}));

}  // namespace
}  // namespace TimeManagement::Core
