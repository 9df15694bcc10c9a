/*
 * Checks the texts TimeStringBuilder makes from seconds or from a TimeLeft record, first with a
 * steady divider and then with the blinking one. The table tests wrap each formatter in a function
 * from seconds to text, so one test body serves the three styles. Blinking depends on game time,
 * so those tests create a world to supply the clock, while the others need none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/time/TimeStringBuilder.h"
#include "tests/support/TestWorld.h"

namespace TimeManagement::Core {
namespace {

using Format = std::function<std::string(double)>;

struct TextCase {
  const char* name;
  double seconds;
  Format format;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TimeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimeTextTest, Formats) { EXPECT_EQ(GetParam().format(GetParam().seconds), GetParam().expected); }

// 3725 seconds, chosen so that hours, minutes and seconds differ and a swapped field would show.
constexpr double kOneHourTwoMinutesFiveSeconds = 3600 + 2 * 60 + 5;

Format Timer(bool withSeconds) {
  // The last false turns blinking off, so the divider is a fixed colon and the result does not
  // depend on game time.
  return [withSeconds](double s) { return TimeStringBuilder::GetTimeStringLikeTimer(s, withSeconds, false); };
}
Format Clock(bool withSeconds) {
  return [withSeconds](double s) { return TimeStringBuilder::GetTimeStringLikeClock(s, withSeconds); };
}
Format MinutesSeconds() {
  // Minutes are not carried into hours: 3725 s is 62 * 60 + 5 and reads "62:05".
  return [](double s) { return TimeStringBuilder::GetTimeStringMinutesSeconds(s, false); };
}

// Fields are padded to at least two digits and grow when needed, as in "100h 00m". The case name
// also becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Units, TimeTextTest,
    ::testing::Values(TextCase{"TimerWithSeconds", kOneHourTwoMinutesFiveSeconds, Timer(true), "01:02:05"},
                      TextCase{"TimerWithoutSeconds", kOneHourTwoMinutesFiveSeconds, Timer(false), "01:02"},
                      TextCase{"MinutesPastAnHour", kOneHourTwoMinutesFiveSeconds, MinutesSeconds(), "62:05"},
                      TextCase{"ClockWithSeconds", kOneHourTwoMinutesFiveSeconds, Clock(true), "01h 02m 05s"},
                      TextCase{"ClockWithoutSeconds", kOneHourTwoMinutesFiveSeconds, Clock(false), "01h 02m"},
                      TextCase{"HundredHoursKeepAllDigits", 100 * 3600, Clock(false), "100h 00m"},
                      TextCase{"FractionsAreCutOff", 59.99, Timer(true), "00:00:59"},
                      TextCase{"NegativeReadsAsZero", -42, Timer(false), "00:00"},
                      TextCase{"NegativeMinutesSeconds", -1, MinutesSeconds(), "00:00"},
                      TextCase{"TenThousandMinutes", 10000 * 60 + 7, MinutesSeconds(), "10000:07"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(TimeTextTest, TheTimeLeftFormsUseTheRecordAsItIs) {
  TimeLeft left;
  left.Hours = 3;
  // Going through seconds would turn 3 h 75 min into 4 h 15 min; the overload for records must
  // skip that step.
  left.Minutes = 75;  // not normalised: shown as given
  left.Seconds = 9;
  EXPECT_EQ(TimeStringBuilder::GetTimeStringLikeTimer(left, true, false), "03:75:09");
  EXPECT_EQ(TimeStringBuilder::GetTimeStringLikeClock(left, false), "03h 75m");
}

// The divider follows game time: a colon while |sin 3t| > 0.5, else a space, both dividers alike.
TEST(TimeTextTest, TheDividerBlinksWithGameTime) {
  Testing::TestWorld t;
  int colons = 0, spaces = 0;
  for (int frame = 0; frame < 120; ++frame) {
    t.Step(1, 1.0 / 60.0);
    // Read after the step, so the expected divider comes from the same moment of game time that
    // the builder sees.
    double now = Engine::Time::time();
    bool colon = std::fabs(std::sin(3 * now)) > 0.5;
    std::string d = colon ? ":" : " ";
    // The blink argument is left out here, and its default is on.
    std::string text = TimeStringBuilder::GetTimeStringLikeTimer(kOneHourTwoMinutesFiveSeconds, true);
    ASSERT_EQ(text, "01" + d + "02" + d + "05") << "at t = " << now;
    EXPECT_EQ(TimeStringBuilder::GetTimeStringMinutesSeconds(kOneHourTwoMinutesFiveSeconds), "62" + d + "05");
    (colon ? colons : spaces)++;
  }
  // Two seconds hold almost two whole cycles of π/3: about two thirds colon, one third space.
  EXPECT_NEAR(static_cast<double>(colons) / (colons + spaces), 2.0 / 3.0, 0.05);
}

TEST(TimeTextTest, TheDividerStopsWithTheGame) {
  Testing::TestWorld t;
  t.StepSeconds(0.5);  // sin(1.5) ≈ 0.997: a colon
  Engine::Time::SetTimeScale(0);
  // Blinking is on by default here too. 65 s without its seconds is 0 h 1 min, hence "00:01".
  std::string before = TimeStringBuilder::GetTimeStringLikeTimer(65, false);
  t.StepSeconds(0.3);  // real time moves on, game time does not
  EXPECT_EQ(TimeStringBuilder::GetTimeStringLikeTimer(65, false), before);
  EXPECT_EQ(before, "00:01");
}

}  // namespace
}  // namespace TimeManagement::Core
