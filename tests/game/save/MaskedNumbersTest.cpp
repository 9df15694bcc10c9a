/*
 * Checks that the masked number types return exactly what was put in, and that SDouble does not
 * hold its value as plain bits. The samples include the limits of each type, where a careless
 * conversion would lose something.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "game/foundation/masked/SDouble.h"
#include "game/foundation/masked/SInt.h"

namespace {

using CoreScripts::BaseScripts::SDouble;
using Kestrova::Helpers::Security::SInt;

TEST(SDouble, ReadsBackEveryPatternExactlyAndNeverHoldsItPlain) {
  for (double number : {0.1, 2.5, -0.0, 1e-310, 123456789.123456789, std::numeric_limits<double>::max(),
                        std::numeric_limits<double>::infinity()}) {
    SDouble held(number);
    // Compared as bits because -0.0 == 0.0 is true and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(held)), std::bit_cast<std::uint64_t>(number));
    EXPECT_NE(held.MaskedBits(), std::bit_cast<std::uint64_t>(number));
  }
  SDouble a(0.1), b(0.1);
  // Equal values held in two objects must not share a mask.
  EXPECT_NE(a.Mask(), b.Mask());
  EXPECT_EQ(static_cast<double>(SDouble{}), 0.0);
  EXPECT_EQ(SDouble(2.5).ToString(), "2.5");
  EXPECT_EQ(SDouble(5).ToString(), "5");
}

TEST(SInt, WrapsAroundLikeA32BitInteger) {
  for (std::int32_t number :
       {0, -5, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    SInt held(number);
    EXPECT_EQ(held.Value(), number);
    EXPECT_EQ(held.ToString(), std::to_string(number));
  }
  SInt held;
  held.SetValue(42);
  EXPECT_EQ(static_cast<std::int32_t>(held), 42);
}

}  // namespace
