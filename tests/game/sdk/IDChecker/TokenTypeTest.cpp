/*
 * Checks that the TokenType enumeration, its names and its lower-case keys stay in step, with
 * TokenTypeCount one past the last value.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/sdk/IDChecker/TokenType.h"

using namespace Kestrova::IDChecker;

TEST(TokenType, NamesAndKeysFollowTheEnumeration) {
  EXPECT_EQ(TokenTypeName(TokenType::Amplitude), "Amplitude");
  EXPECT_EQ(TokenKey(TokenType::Kestrova_Token), "kestrova_token");
  EXPECT_EQ(TokenKey(TokenType::Kochava_appGUID_iOS), "kochava_appguid_ios");
  EXPECT_EQ(TokenTypeName(TokenType::AppsFlyer_dev), "AppsFlyer_dev");
  // Adding a value after AppsFlyer_dev has to move the count, or the loop in the next test would
  // miss it.
  EXPECT_EQ(static_cast<int>(TokenType::AppsFlyer_dev), TokenTypeCount - 1);
  EXPECT_EQ(TokenTypeName(static_cast<TokenType>(TokenTypeCount)), "");
}

TEST(TokenType, EveryNameReadsBackToItsValueAndKeysAreDistinct) {
  std::set<std::string> keys;
  for (int i = 0; i < TokenTypeCount; ++i) {
    auto type = static_cast<TokenType>(i);
    EXPECT_EQ(TokenTypeFromName(TokenTypeName(type)), type);
    keys.insert(TokenKey(type));
  }
  // The set drops duplicates, so two types sharing a key would make it smaller than the count.
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(TokenTypeCount));
  EXPECT_FALSE(TokenTypeFromName("amplitude").has_value());
}
