/*
 * Checks the text form of a vector, three numbers with commas between them, and its conversion to
 * and from the engine's vector. TryParse is stricter than Parse: it refuses a fourth part that
 * Parse ignores.
 */
#include <gtest/gtest.h>

#include "engine/device/Culture.h"
#include "game/foundation/extensions/MyVector3.h"

using CoreScripts::BaseScripts::MyVector3;

namespace {

TEST(MyVector3Test, WritesAtMostThreeDecimalsWithAFullStop) {
  EXPECT_EQ(MyVector3(1.5f, 2, 0.12345f).ToString(), "1.5,2,0.123");
  // -0.0001 rounds to zero at three decimals and is written without a minus sign.
  EXPECT_EQ(MyVector3(-0.0001f, 1000000, -2.25f).ToString(), "0,1000000,-2.25");
}

TEST(MyVector3Test, ACommaDecimalDeviceStillReadsBackWhatItWrote) {
  Engine::ScopedCulture german("de_DE.UTF-8");
  MyVector3 v(1.5f, -2.25f, 0.125f);
  // The comma already separates the parts, so a decimal comma here would make the text unreadable.
  EXPECT_EQ(v.ToString(), "1.5,-2.25,0.125");
  EXPECT_TRUE(MyVector3::TryParse(v.ToString()));
  EXPECT_EQ(MyVector3::Parse(v.ToString()), v);
}

TEST(MyVector3Test, TryParseWantsExactlyThreeNumbers) {
  EXPECT_TRUE(MyVector3::TryParse(" 1.5, 2 ,-3e2"));
  for (const char* text : {"1,2", "1,2,3,4", "1,a,3", "", "1,,3", "1.5.2,2,3"})
    EXPECT_FALSE(MyVector3::TryParse(text)) << text;
}

TEST(MyVector3Test, ParseIgnoresExtraPartsAndRejectsMissingOrBadOnes) {
  EXPECT_EQ(MyVector3::Parse("1,2,3,junk"), MyVector3(1, 2, 3));
  EXPECT_THROW(MyVector3::Parse("1,2"), std::invalid_argument);
  EXPECT_THROW(MyVector3::Parse("1,x,3"), std::invalid_argument);
  EXPECT_THROW(MyVector3::Parse("1,2,1e99"), std::invalid_argument);
}

TEST(MyVector3Test, ConvertsToAndFromTheEngineVector) {
  Engine::Vector3 v = MyVector3(1, 2, 3);
  EXPECT_EQ(v, Engine::Vector3(1, 2, 3));
  EXPECT_EQ(MyVector3(Engine::Vector3(4, 5, 6)), MyVector3(4, 5, 6));
}

}  // namespace
