/*
 * Pins how numbers and dates become display text, and how date text is read back. FormatPrice
 * shortens a large amount with a suffix, and FormatNumberToDigits trims zeros at the decimal mark
 * of the current culture, so their tests fix a culture before they format. Dates are counted in
 * seconds from the start of 1970, and the easing curves hold their input between 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/device/Culture.h"
#include "game/foundation/tools/GameHelper.h"

using Game::Scripts::Tools::GameHelper;

namespace {

struct PriceCase {
  double value;
  bool willShowDouble;
  const char* text;
};

class FormatPriceTest : public ::testing::TestWithParam<PriceCase> {
 protected:
  // A member, so the culture is already set when the test body formats.
  Engine::ScopedCulture invariant{"C"};
};

TEST_P(FormatPriceTest, Writes) {
  EXPECT_EQ(GameHelper::FormatPrice(GetParam().value, GetParam().willShowDouble), GetParam().text) << GetParam().value;
}

// Halves are rounded away from zero, so 2.5 gives 3 and -5.5 gives -6, and -0.4 loses its minus
// sign. The suffix is chosen before rounding: 999999.999 counts as thousands and then rounds to
// 1000K. After K, M, B and T come letter pairs, with k = 0 at 1e15: 2e93 is 2 * 1000^31, so k is
// 31 - 5 = 26.
INSTANTIATE_TEST_SUITE_P(Table, FormatPriceTest,
                         ::testing::Values(PriceCase{999, true, "999"}, PriceCase{1500, true, "1500"},
                                           PriceCase{15000, true, "15K"}, PriceCase{1234567, true, "1.23M"},
                                           PriceCase{2.5e15, true, "2.5aa"}, PriceCase{2.5e18, true, "2.5ab"},
                                           PriceCase{20000, false, "20K"}, PriceCase{20500, false, "20.5K"},
                                           PriceCase{12500, true, "12.5K"}, PriceCase{2.5, true, "3"},
                                           PriceCase{-5.5, true, "-6"}, PriceCase{-0.4, true, "0"},
                                           PriceCase{1e9, true, "1B"}, PriceCase{1.5e12, true, "1.5T"},
                                           PriceCase{999999.999, true, "1000K"},
                                           // k = 26: the second letter is the one after 'z'; k = 27 starts "ba".
                                           PriceCase{2e93, true, "2a{"}, PriceCase{1e96, true, "1ba"},
                                           PriceCase{std::numeric_limits<double>::infinity(), true, "MAX"},
                                           PriceCase{-std::numeric_limits<double>::infinity(), false, "MAX"}));

TEST(GameHelperTest, UnsignedPricesShowDecimals) {
  Engine::ScopedCulture invariant("C");
  EXPECT_EQ(GameHelper::FormatPrice(std::uint64_t{12345}), "12.35K");
}

TEST(GameHelperTest, FormatNumberToDigitsTrimsZerosAndThePoint) {
  Engine::ScopedCulture invariant("C");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(0.5, false, "K"), ".5K");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(0, false), "");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(2.345, false), "2.35");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(12.5, true), "12.5");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(12, true), "12");
  // Zeros before the decimal mark aren't trimmed, so 100 keeps both.
  EXPECT_EQ(GameHelper::FormatNumberToDigits(100, true), "100");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(0, true, "M"), "0M");
}

TEST(GameHelperTest, ACommaDecimalDeviceTrimsAtItsOwnMark) {
  Engine::ScopedCulture german("de_DE.UTF-8");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(12, true, "K"), "12K");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(12.5, true), "12,5");
  EXPECT_EQ(GameHelper::FormatNumberToDigits(0.5, false, "K"), ",5K");
  EXPECT_EQ(GameHelper::FormatPrice(1234567.0), "1,23M");
  // SimpleFormatDouble doesn't follow the culture and keeps the full stop.
  EXPECT_EQ(GameHelper::SimpleFormatDouble(3.1), "3.1");
}

TEST(GameHelperTest, SimpleFormatDoubleKeepsOnlyMeaningfulDecimals) {
  Engine::ScopedCulture invariant("C");
  EXPECT_EQ(GameHelper::SimpleFormatDouble(3.10), "3.1");
  EXPECT_EQ(GameHelper::SimpleFormatDouble(3.00), "3");
  EXPECT_EQ(GameHelper::SimpleFormatDouble(10.0), "10");
  EXPECT_EQ(GameHelper::SimpleFormatDouble(0.05), "0.05");
  EXPECT_EQ(GameHelper::SimpleFormatDouble(3.0, false), "3.00");
}

TEST(GameHelperTest, RoundGoesThroughSinglePrecisionWithHalvesToEven) {
  // The value is divided by the step, rounded and multiplied again; 2.5 goes to the even 2, which
  // gives 1.0.
  EXPECT_DOUBLE_EQ(GameHelper::Round(1.25, 0.5), 1.0);  // 2.5 → 2
  EXPECT_DOUBLE_EQ(GameHelper::Round(0.75, 0.5), 1.0);  // 1.5 → 2
  EXPECT_DOUBLE_EQ(GameHelper::Round(7.3, 2.0), 8.0);   // 3.65 → 4
}

TEST(GameHelperTest, DatesCountSecondsFromTheEpochWithoutZones) {
  EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(1641081600 - 86400), "2022-01-01");
  EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(0), "1970-01-01");
  // One second before the epoch belongs to the previous day, so the division must round down and
  // not towards zero.
  EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(-1), "1969-12-31");
  EXPECT_THROW(GameHelper::ParseTimestampToDateYYYYMMDD(1e15), std::out_of_range);
  EXPECT_DOUBLE_EQ(GameHelper::ParseStringDateToTimestamp("02.01.2022"), 1641081600);
  // 10:30 is 10 * 3600 + 30 * 60 = 37800 seconds.
  EXPECT_DOUBLE_EQ(GameHelper::ParseStringDateToTimestamp(" 2.1.2022 10:30 "), 1641081600 + 37800);
  EXPECT_DOUBLE_EQ(GameHelper::ParseStringDateToTimestamp("02.01.22 00:00:01"), 1641081601);
}

TEST(GameHelperTest, BadOrEarlyDatesAreErrors) {
  for (const char* text : {"2022-01-02", "31.02.2022", "02.01.2022 25:00", "", "tomorrow"})
    EXPECT_THROW(GameHelper::ParseStringDateToTimestamp(text), std::invalid_argument) << text;
  try {
    // The text is a valid date, but its result of 0 seconds is refused; a start date has to lie
    // after the epoch.
    GameHelper::ParseStringDateToTimestamp("01.01.1970");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid start date");
  }
}

TEST(GameHelperTest, EasingCurvesStayBetweenZeroAndOne) {
  EXPECT_FLOAT_EQ(GameHelper::GetValueByEasyInQuart(0.5f), 0.0625f);
  // 1 - (1 - 0.5)^2 is 0.75; the quart curve above is 0.5^4.
  EXPECT_FLOAT_EQ(GameHelper::GetValueByEasyOutQuad(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(GameHelper::GetValueByEasyInQuart(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(GameHelper::GetValueByEasyOutQuad(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(GameHelper::GetValueByEasyOutQuad(1.0f), 1.0f);
}

}  // namespace
